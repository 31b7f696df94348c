#include "engine/storage/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr auto kFileName = "settings.db";
constexpr auto kLogSuffix = "-wal";
constexpr int kSmallestPage = 512;
constexpr int kOpeningPatienceMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null when the statement cannot be prepared; the connection then holds the error.
Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string columnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes != nullptr ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

// SQLite has no booleans. They are kept as the blobs "true" and "false", so that they come back with their type.
Value columnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    case SQLITE_TEXT:
      return columnText(row, column);
    case SQLITE_BLOB: {
      const std::string word = columnText(row, column);
      return word == "true" || word == "false" ? Value(word == "true") : Value();
    }
    default:
      return {};
  }
}

int bind(sqlite3_stmt* statement, int parameter, const Value& value) {
  if (value.isInteger()) return sqlite3_bind_int64(statement, parameter, value.asInt64());
  if (value.isReal()) return sqlite3_bind_double(statement, parameter, value.asDouble());
  const std::string text = value.asString();
  if (value.isBool()) return sqlite3_bind_blob64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT);
  return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A plain error can only mean that the table is not ours, since our statements are fixed.
bool meansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

uintmax_t sizeOf(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

}  // namespace

SettingsFile::SettingsFile(std::string_view folder) : folder_(folder) {
  // An absolute path, which SQLite cannot mistake for a "file:" address.
  std::error_code error;
  path_ = std::filesystem::absolute(folder_, error) / kFileName;
}

SettingsFile::~SettingsFile() {
  disconnect();
  if (folderLock_ >= 0) ::close(folderLock_);
}

Settings::OpenResult SettingsFile::open(Rows& stored) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return unwritable(error.message().c_str());
  folderLock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock_ < 0) return unwritable(std::strerror(errno));
  if (flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return {Settings::Status::kInUse, format("another copy of the game is already using %s", folder_.c_str())};
  }

  Settings::OpenResult result;
  int code = isCutShort() ? SQLITE_CORRUPT : connect(stored);
  if (meansDamage(code)) {
    disconnect();
    stored.clear();
    const auto kept = moveAside();
    if (!kept) return unwritable(std::strerror(errno));
    result = {Settings::Status::kDamaged,
              format("the saved progress was damaged, so the game starts afresh; the old file is %s", kept->c_str())};
    code = connect(stored);
  }
  return code == SQLITE_OK ? result : unwritable(sqlite3_errstr(code));
}

std::optional<std::string> SettingsFile::write(const Rows& rows) {
  int code = execute("BEGIN IMMEDIATE");
  if (code == SQLITE_OK) code = writeRows(rows);
  if (code == SQLITE_OK) code = execute("COMMIT");
  if (code == SQLITE_OK) return std::nullopt;
  execute("ROLLBACK");
  return path_ + ": " + sqlite3_errstr(code);
}

void SettingsFile::synchronise() { sqlite3_wal_checkpoint(database_, nullptr); }

int SettingsFile::connect(Rows& stored) {
  int code = sqlite3_open_v2(path_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return code;
  // Until the file has proved sound, closing must leave it and its log as they were found.
  sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(database_, kOpeningPatienceMs);

  code = checkIntegrity();
  // With a write-ahead log and NORMAL, a commit is atomic and does not make a frame wait for the disk.
  if (code == SQLITE_OK) {
    code = execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  }
  if (code == SQLITE_OK) code = readRows(stored);
  if (code == SQLITE_OK) code = execute("DELETE FROM settings WHERE value IS NULL");  // Fails on a read-only file.
  if (code != SQLITE_OK) return code;

  sqlite3_busy_timeout(database_, 0);
  sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return SQLITE_OK;
}

int SettingsFile::checkIntegrity() {
  const Statement check = prepare(database_, "PRAGMA integrity_check(1)");
  if (!check) return sqlite3_errcode(database_);
  if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return code;
  return columnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SettingsFile::readRows(Rows& stored) {
  const Statement select = prepare(database_, "SELECT key, value FROM settings");
  if (!select) return sqlite3_errcode(database_);
  int code = SQLITE_OK;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    stored.push_back({columnText(select.get(), 0), columnValue(select.get(), 1)});
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SettingsFile::writeRows(const Rows& rows) {
  for (const auto& [key, value] : rows) {
    const Statement change = prepare(database_, value.isNull() ? "DELETE FROM settings WHERE key = ?"
                                                               : "REPLACE INTO settings(key, value) VALUES (?, ?)");
    if (!change) return sqlite3_errcode(database_);
    int code = bind(change.get(), 1, key);
    if (code == SQLITE_OK && !value.isNull()) code = bind(change.get(), 2, value);
    if (code == SQLITE_OK) code = sqlite3_step(change.get());
    if (code != SQLITE_DONE) return code;
  }
  return SQLITE_OK;
}

int SettingsFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

void SettingsFile::disconnect() {
  sqlite3_close(database_);
  database_ = nullptr;
}

// SQLite would pad a file that ends inside a page with zeros. Only a log can still supply the rest.
bool SettingsFile::isCutShort() const { return sizeOf(path_) % kSmallestPage != 0 && sizeOf(path_ + kLogSuffix) == 0; }

std::optional<std::string> SettingsFile::moveAside() const {
  std::string kept = path_ + ".damaged";
  for (int number = 2; access(kept.c_str(), F_OK) == 0; ++number) kept = format("%s.damaged-%d", path_.c_str(), number);
  // The database goes last, so that a new one never meets the old one's log.
  for (const char* suffix : {kLogSuffix, "-shm", "-journal", ""}) {
    if (std::rename((path_ + suffix).c_str(), (kept + suffix).c_str()) != 0 && errno != ENOENT) return std::nullopt;
  }
  return kept;
}

Settings::OpenResult SettingsFile::unwritable(const char* reason) const {
  return {Settings::Status::kUnwritable, format("cannot save progress in %s: %s", folder_.c_str(), reason)};
}

}  // namespace engine
