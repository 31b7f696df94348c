#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Settings.h"
#include "engine/storage/Value.h"

struct sqlite3;

namespace engine {

// The database behind Settings: "settings.db" in a folder that this process holds for itself.
class SettingsFile {
 public:
  using Rows = Value::Dictionary;

  explicit SettingsFile(std::string_view folder);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  Settings::OpenResult open(Rows& stored);
  // Stores all the rows, or none and answers why. A null value removes its key.
  std::optional<std::string> write(const Rows& rows);
  // What is written survives the process at once, and after this call also a power cut.
  void synchronise();

 private:
  // These answer SQLite's result codes.
  int connect(Rows& stored);
  int checkIntegrity();
  int readRows(Rows& stored);
  int writeRows(const Rows& rows);
  int execute(const char* sql);

  void disconnect();
  bool isCutShort() const;
  std::optional<std::string> moveAside() const;
  Settings::OpenResult unwritable(const char* reason) const;

  std::string folder_;
  std::string path_;
  int folderLock_ = -1;
  sqlite3* database_ = nullptr;
};

}  // namespace engine
