/*
 * Checks that the property list reader and the JSON reader build equal trees, that lookups and
 * conversions on a tree fall back instead of failing, and that malformed text gives no value. The
 * two sample documents serve twice: whole as good input, and cut short as bad input.
 */
#include "engine/storage/Value.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

constexpr std::string_view kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist>
<plist version="1.0"><dict>
  <!-- a comment -->
  <key>name</key><string>milk &amp; 糖</string>
  <key>empty</key><string/>
  <key>list</key><array><integer> -3 </integer><real>0.25</real><true/><false/><dict/></array>
</dict></plist>)";

constexpr std::string_view kJson = R"({"name": "milk & \u7cd6", "empty": "", "list": [-3, 0.25, true, false, {}]})";

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(Value, BothFormatsGiveTheSameTree) {
  const Value expected = Value::Dictionary{
      {"name", "milk & 糖"}, {"empty", ""}, {"list", Value::Array{-3, 0.25, true, false, Value::Dictionary{}}}};
  EXPECT_EQ(parsePropertyList(kPropertyList), expected);
  EXPECT_EQ(parseJson(kJson), expected);
}

TEST(Value, ReadingIsForgiving) {
  // The key "a" comes twice and the later one counts, so data["a"][0] is 7.
  const Value data = *parseJson(R"({"price": "12", "rate": 2.75, "huge": -1e300, "word": "cake", "a": 1, "a": [7]})");
  EXPECT_EQ(data["price"].asInt(), 12);
  EXPECT_EQ(data["rate"].asInt(), 2);
  EXPECT_EQ(data["rate"].asString(), "2.75");
  EXPECT_EQ(data["huge"].asInt(), INT_MIN);
  EXPECT_EQ(data["word"].asInt(5), 5);
  EXPECT_EQ(data["a"][0].asString(), "7");
  EXPECT_TRUE(data["price"].asBool());
  EXPECT_FALSE(Value("false").asBool(true));
  // The array holds one item, so [1] is null, and a null can be indexed further.
  EXPECT_TRUE(data["a"][1]["deeper"][9].isNull());
  EXPECT_EQ(data["absent"].asFloat(1.5F), 1.5F);
  EXPECT_TRUE(data["word"].items().empty());
}

TEST(Value, MalformedPropertyListsGiveNothing) {
  // The last entry is well-formed; its 200,000 nested arrays must be refused for their depth.
  for (const std::string& inside : std::initializer_list<std::string>{
           "", "<dict><key>a</key></dict>", "<dict><string>a</string><true/></dict>", "<integer>1x</integer>",
           "<integer>99999999999999999999</integer>", "<real>nan</real>", "<real/>", "<cake/>", "<array>text</array>",
           repeated("<array>", 200'000) + repeated("</array>", 200'000)}) {
    EXPECT_FALSE(parsePropertyList("<plist>" + inside + "</plist>")) << inside.substr(0, 60);
  }
  // The closing tag ends with the text's last character, so each shorter prefix is incomplete.
  for (size_t length = 0; length < kPropertyList.size(); ++length) {
    EXPECT_FALSE(parsePropertyList(kPropertyList.substr(0, length))) << length;
  }
}

TEST(Value, MalformedJsonGivesNothing) {
  // 1e999 exceeds a double's range, and the bytes FF FE are not UTF-8.
  for (const std::string& text : std::initializer_list<std::string>{
           "[1,]", "{1: 2}", "[1] trailing", "[1e999]", "\xff\xfe", repeated("[", 200'000) + repeated("]", 200'000)}) {
    EXPECT_FALSE(parseJson(text)) << text.substr(0, 60);
  }
  for (size_t length = 0; length < kJson.size(); ++length) EXPECT_FALSE(parseJson(kJson.substr(0, length))) << length;
}

}  // namespace
}  // namespace engine
