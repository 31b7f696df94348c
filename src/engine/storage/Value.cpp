/*
 * Holds one loosely typed value and converts it to whichever kind a caller asks for. The numeric
 * readers meet in asDouble, which knows reals, integers, flags and text, while asInt64 answers a
 * stored integer directly. Lookups return references and answer a shared null on a miss, so they
 * can be chained without checks.
 */
#include "engine/storage/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A single object that lives as long as the program, so that a lookup can return a reference even
// when it found nothing.
const Value& nullValue() {
  static const Value null;
  return null;
}

// The number with which the text begins, whatever the locale.
std::optional<double> leadingNumber(std::string_view text) {
  // from_chars takes neither leading blanks nor a plus sign. If nothing else is in the text, the
  // search answers npos and min cuts that to the whole length, leaving an empty text that fails to
  // parse.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
  double number = 0;
  // What follows the number is ignored, so " +12px" reads as 12. from_chars also accepts "inf" and
  // "nan", hence the finite check.
  const bool read = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
  return read && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Lets asInt64 notice a missing number. Passing its own fallback through a double could round it
// above 2^53.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : data_(flag) {}
Value::Value(int number) : data_(int64_t{number}) {}
Value::Value(int64_t number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Array items) : data_(std::move(items)) {}

Value::Value(Dictionary entries) : data_(std::move(entries)) {}

bool Value::asBool(bool fallback) const {
  if (const auto* text = std::get_if<std::string>(&data_)) {
    if (*text == "true" || *text == "false") return *text == "true";
  }
  // Other texts count as numbers: "0" is false, "2" is true and "yes" answers the fallback.
  return asDouble(fallback ? 1 : 0) != 0;
}

int Value::asInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  // Clamped before narrowing, so 3000000000 becomes 2147483647 instead of wrapping.
  return static_cast<int>(std::clamp<int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

int64_t Value::asInt64(int64_t fallback) const {
  using Limits = std::numeric_limits<int64_t>;
  if (const auto* integer = std::get_if<int64_t>(&data_)) return *integer;
  const double number = asDouble(kNoNumber);
  if (std::isnan(number)) return fallback;
  // 2^63 is the first double above the int64_t range, and casting it would be undefined.
  if (std::abs(number) >= 0x1p63) return number < 0 ? Limits::min() : Limits::max();
  return static_cast<int64_t>(number);
}

float Value::asFloat(float fallback) const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(asDouble(fallback), -kLargest, kLargest));
}

double Value::asDouble(double fallback) const {
  if (const auto* real = std::get_if<double>(&data_)) return *real;
  if (const auto* integer = std::get_if<int64_t>(&data_)) return static_cast<double>(*integer);
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&data_)) return leadingNumber(*text).value_or(fallback);
  return fallback;
}

std::string Value::asString(std::string_view fallback) const {
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&data_)) return std::to_string(*integer);
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? "true" : "false";
  if (const auto* real = std::get_if<double>(&data_)) {
    // to_chars writes the shortest digits that read back as the same double, at most 24
    // characters, so the buffer suffices.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), *real).ptr};
  }
  return std::string(fallback);
}

const Value& Value::operator[](std::string_view key) const {
  const Dictionary& all = entries();
  // Searched from the back, so that the later of two equal keys wins.
  const auto found = std::find_if(all.rbegin(), all.rend(), [key](const Entry& entry) { return entry.key == key; });
  return found != all.rend() ? found->value : nullValue();
}

const Value& Value::operator[](size_t index) const { return index < items().size() ? items()[index] : nullValue(); }

const Value::Array& Value::items() const {
  static const Array none;
  return isArray() ? std::get<Array>(data_) : none;
}

const Value::Dictionary& Value::entries() const {
  static const Dictionary none;
  return isDictionary() ? std::get<Dictionary>(data_) : none;
}

size_t Value::size() const { return isArray() ? items().size() : entries().size(); }

// The kinds must match too: integer 1 differs from real 1.0, and dictionaries with the same
// entries in another order differ.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace engine
