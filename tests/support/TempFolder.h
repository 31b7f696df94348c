#pragma once

#include <string>
#include <string_view>

// A new, empty folder that is removed with all it holds when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The full path of a name inside the folder.
  std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

  // Writes a file, with the folders that lead to it, and answers its full path.
  std::string write(std::string_view name, std::string_view bytes) const;
  // Empty when there is no such file.
  std::string read(std::string_view name) const;

 private:
  std::string path_;
};
