#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds the packaged assets and knows the writable folder. A name is either packaged ("ui/coin.png") or an absolute
// path, which is taken as it is. Safe on any thread.
class Files {
 public:
  void setAssetFolder(std::string_view folder);
  // A folder inside the asset folder that is searched before the asset folder itself.
  void addSearchPath(std::string_view folder);
  // Says in one line what is wrong when the asset folder lacks a file that its "index.txt" lists.
  std::optional<std::string> checkAssetFolder() const;

  // Creates the folder when it does not exist yet.
  void setWritableFolder(std::string_view folder);
  // Absolute, and ends with '/'.
  std::string writablePath() const;

  bool exists(std::string_view name) const;
  // The file's full path, or its bytes. A packaged name that does not exist is reported as missing.
  std::optional<std::string> find(std::string_view name);
  std::optional<std::string> read(std::string_view name);

  // Logs and records, once each, the assets that were asked for in vain. Taking the record clears it.
  void reportMissing(std::string_view name);
  std::vector<std::string> takeMissing();

  // Leaves either the whole new file or whatever was there before. A failure is logged.
  static bool writeAtomically(const std::string& path, std::string_view bytes);

 private:
  std::optional<std::string> locate(std::string_view name) const;

  mutable std::mutex mutex_;
  std::string assetPath_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  mutable std::unordered_map<std::string, std::string> located_;
  std::vector<std::string> missing_;
};

Files& files();

}  // namespace engine
