#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace engine {

class SettingsFile;

// The saved progress: typed values by key. Reads and writes touch only memory; the file is written in whole
// transactions, between frames. Until it is opened the store works in memory alone.
class Settings {
 public:
  enum class Status {
    kOk,
    kDamaged,  // The file was moved aside and a new one begun.
    kInUse,    // Another copy of the game has the folder.
    kUnwritable,
  };

  struct OpenResult {
    Status status = Status::kOk;
    std::string message;  // One line for the player; empty when all is well.

    bool isOpen() const { return status == Status::kOk || status == Status::kDamaged; }
  };

  Settings();
  ~Settings();

  // Values written before this call win over the stored ones.
  OpenResult open(std::string_view folder);
  // Commits everything, gives the folder up and forgets the values.
  void close();
  bool isOpen() const { return file_ != nullptr; }

  // A key that is unset, or holds a value of another type, reads as the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  double getDouble(std::string_view key, double fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  void setInt(std::string_view key, int value) { set(key, value); }
  void setBool(std::string_view key, bool value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, double{value}); }
  void setDouble(std::string_view key, double value) { set(key, value); }
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

  // Null stands for an unset key. Arrays and dictionaries cannot be stored, and are refused.
  const Value& get(std::string_view key) const;
  bool set(std::string_view key, Value value);

  // Asks for a commit when the present frame or host callback ends. That commit also takes what is written after
  // this call, so that no part of one purchase is left behind.
  void flush() { flushed_ = true; }
  // False when the write failed: that is logged, and the next call tries again.
  bool commitFlushed();
  // Commits whether flushed or not, and waits for the disk.
  bool commitAll();

 private:
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> changed_;
  std::unique_ptr<SettingsFile> file_;
  bool flushed_ = false;
  bool failing_ = false;
};

Settings& settings();

}  // namespace engine
