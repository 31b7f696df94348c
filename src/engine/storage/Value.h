#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A piece of a data file, or a stored setting. Reading is forgiving: what is absent is null, and numbers and texts
// convert into one another, so `level["name"].asString()` is safe whatever the file holds.
class Value {
 public:
  struct Entry;
  using Array = std::vector<Value>;
  // In the order of the file. Of two entries with one key the later counts.
  using Dictionary = std::vector<Entry>;

  // Defined out of line, where Entry is complete.
  Value();
  Value(bool flag);
  Value(int number);
  Value(int64_t number);
  Value(double number);
  Value(const char* text);
  Value(std::string text);
  Value(Array items);
  Value(Dictionary entries);

  bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool isBool() const { return std::holds_alternative<bool>(data_); }
  bool isInteger() const { return std::holds_alternative<int64_t>(data_); }
  bool isReal() const { return std::holds_alternative<double>(data_); }
  bool isNumber() const { return isInteger() || isReal(); }
  bool isString() const { return std::holds_alternative<std::string>(data_); }
  bool isArray() const { return std::holds_alternative<Array>(data_); }
  bool isDictionary() const { return std::holds_alternative<Dictionary>(data_); }

  // Each answers the fallback for a value that cannot be read that way. Integers truncate and saturate.
  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  int64_t asInt64(int64_t fallback = 0) const;
  float asFloat(float fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;

  const Value& operator[](std::string_view key) const;
  const Value& operator[](size_t index) const;
  bool contains(std::string_view key) const { return !(*this)[key].isNull(); }
  // Empty for a value of another kind.
  const Array& items() const;
  const Dictionary& entries() const;
  size_t size() const;

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Dictionary> data_;
};

struct Value::Entry {
  std::string key;
  Value value;

  bool operator==(const Entry& other) const = default;
};

// Each answers nothing for a text that is malformed or absurdly deep.
std::optional<Value> parsePropertyList(std::string_view text);
std::optional<Value> parseJson(std::string_view text);

// A packaged XML property list. A file that is missing or malformed is logged.
std::optional<Value> readPropertyList(std::string_view name);

}  // namespace engine
