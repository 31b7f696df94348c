/*
 * Holds the settings in memory and writes changed keys to the file in batches. set() notes a key
 * whose value differs, flush() asks for a commit, and commitFlushed() passes the noted keys to the
 * file as one transaction. Without an open file the notes pile up, and a commit after open()
 * writes them.
 */
#include "engine/storage/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/SettingsFile.h"

namespace engine {

Settings::Settings() = default;

Settings::~Settings() { close(); }

Settings::OpenResult Settings::open(std::string_view folder) {
  if (file_) close();
  auto file = std::make_unique<SettingsFile>(folder);
  SettingsFile::Rows stored;
  OpenResult result = file->open(stored);
  if (!result.isOpen()) return result;

  file_ = std::move(file);
  // try_emplace() leaves a key already in memory alone; such a key is still in changed_, so the
  // next commit overwrites the stored value.
  for (auto& [key, value] : stored) values_.try_emplace(key, std::move(value));
  return result;
}

void Settings::close() {
  commitAll();
  file_.reset();
  values_.clear();
  changed_.clear();
  flushed_ = false;
  failing_ = false;
}

int Settings::getInt(std::string_view key, int fallback) const {
  const Value& value = get(key);
  return value.isInteger() ? value.asInt() : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
  const Value& value = get(key);
  return value.isBool() ? value.asBool() : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
  const Value& value = get(key);
  return value.isNumber() ? value.asFloat() : fallback;
}

double Settings::getDouble(std::string_view key, double fallback) const {
  const Value& value = get(key);
  return value.isNumber() ? value.asDouble() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const Value& value = get(key);
  return value.isString() ? value.asString() : std::string(fallback);
}

const Value& Settings::get(std::string_view key) const {
  // Static, because callers get a reference that must outlive this call.
  static const Value unset;
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : unset;
}

bool Settings::set(std::string_view key, Value value) {
  if (value.isArray() || value.isDictionary()) return false;
  const auto [place, isNew] = values_.try_emplace(std::string(key));
  // A new key counts as changed even when set to null, so that a null set before open() also
  // removes the stored row.
  if (isNew || place->second != value) {
    place->second = std::move(value);
    changed_.insert(place->first);
  }
  return true;
}

bool Settings::commitFlushed() {
  if (!flushed_ || !file_) return true;
  if (!changed_.empty()) {
    SettingsFile::Rows rows;
    for (const std::string& key : changed_) rows.push_back({key, get(key)});
    if (const auto error = file_->write(rows)) {
      // Logged once per run of failures. changed_ and flushed_ stay as they are, so the next call
      // writes the same keys again.
      if (!std::exchange(failing_, true)) logError("cannot save the progress, and will try again: %s", error->c_str());
      return false;
    }
    changed_.clear();
  }
  flushed_ = false;
  failing_ = false;
  return true;
}

bool Settings::commitAll() {
  // commitFlushed() does nothing unless a flush is pending.
  flush();
  if (!commitFlushed()) return false;
  if (file_) file_->synchronise();
  return true;
}

Settings& settings() { return immortal<Settings>(); }

}  // namespace engine
