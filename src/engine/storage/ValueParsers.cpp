/*
 * Turns XML property lists and JSON texts into trees of Value. pugixml or cJSON first builds its
 * own tree, which a recursive function then copies into Values that outlive it. An empty optional
 * travels up through the recursion, so one bad element rejects the whole text.
 */
#include <cjson/cJSON.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Value.h"

namespace engine {
namespace {

// Bounds the recursion of both converters. The root has depth 0, so 65 levels pass and a 66th is
// refused.
constexpr int kDeepestNesting = 64;
constexpr auto kBlanks = " \t\r\n";

// Stricter than reading a number out of a text Value: apart from surrounding blanks and leading
// plus signs, the text must be the number. " +7 " gives 7, while "7px" and a number too large for
// the type give nothing.
template <typename Number>
std::optional<Value> wholeNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n+");
  if (first == std::string_view::npos) return std::nullopt;
  // A character other than a blank was found above, so the search from the back cannot fail.
  const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
  Number number{};
  const auto [stop, error] = std::from_chars(text.data() + first, end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return Value(number);
}

std::optional<Value> fromElement(pugi::xml_node element, int depth) {
  if (depth > kDeepestNesting) return std::nullopt;
  const std::string_view kind = element.name();
  // The text is kept as written: data is not decoded and a date is not interpreted.
  if (kind == "string" || kind == "data" || kind == "date") return Value(element.text().get());
  if (kind == "integer") return wholeNumber<int64_t>(element.text().get());
  if (kind == "real") return wholeNumber<double>(element.text().get());
  if (kind == "true" || kind == "false") return Value(kind == "true");
  if (kind == "array") {
    Value::Array items;
    for (const pugi::xml_node child : element) {
      auto item = fromElement(child, depth + 1);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return Value(std::move(items));
  }
  if (kind == "dict") {
    Value::Dictionary entries;
    // Keys and values alternate as siblings, so each step skips two. A last key without a value
    // yields a null element, which fromElement refuses.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
      auto value = fromElement(key.next_sibling(), depth + 1);
      if (std::string_view(key.name()) != "key" || !value) return std::nullopt;
      entries.push_back({key.text().get(), std::move(*value)});
    }
    return Value(std::move(entries));
  }
  // Unknown kinds end here, as does a null element, whose name is empty.
  return std::nullopt;
}

std::optional<Value> fromJson(const cJSON* json, int depth) {
  if (depth > kDeepestNesting) return std::nullopt;
  if (cJSON_IsNull(json)) return Value();
  if (cJSON_IsBool(json)) return Value(cJSON_IsTrue(json) != 0);
  if (cJSON_IsString(json)) return Value(json->valuestring);
  if (cJSON_IsNumber(json)) {
    const double number = json->valuedouble;
    if (!std::isfinite(number)) return std::nullopt;
    // cJSON holds numbers as doubles, which are exact for whole numbers up to 2^53. So 5.0 becomes
    // the integer 5, and 1e20 stays real.
    const bool isExactInteger = std::trunc(number) == number && std::abs(number) <= 0x1p53;
    return isExactInteger ? Value(static_cast<int64_t>(number)) : Value(number);
  }
  // Only arrays and objects are left, and just one of the two lists is filled.
  Value::Array items;
  Value::Dictionary entries;
  for (const cJSON* child = json->child; child != nullptr; child = child->next) {
    auto value = fromJson(child, depth + 1);
    if (!value) return std::nullopt;
    if (cJSON_IsObject(json)) {
      entries.push_back({child->string, std::move(*value)});
    } else {
      items.push_back(std::move(*value));
    }
  }
  return cJSON_IsObject(json) ? Value(std::move(entries)) : Value(std::move(items));
}

}  // namespace

std::optional<Value> parsePropertyList(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  // Without a plist element this passes on a null element, which answers nothing.
  return fromElement(document.child("plist").first_child(), 0);
}

std::optional<Value> parseJson(std::string_view text) {
  const char* end = nullptr;
  const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(
      cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, 0), cJSON_Delete);
  if (!root) return std::nullopt;
  // cJSON stops after the first value and sets end there. Only blanks may follow: "{} x" is
  // refused.
  if (text.find_first_not_of(kBlanks, static_cast<size_t>(end - text.data())) != std::string_view::npos) {
    return std::nullopt;
  }
  return fromJson(root.get(), 0);
}

std::optional<Value> readPropertyList(std::string_view name) {
  const auto text = files().read(name);
  if (!text) return std::nullopt;
  auto list = parsePropertyList(*text);
  if (!list) logError("\"%s\" is not a property list", std::string(name).c_str());
  return list;
}

}  // namespace engine
