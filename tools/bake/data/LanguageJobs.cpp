/*
 * Gathers the translation lines of all files into one table, then writes one file of "key" =
 * "text"; entries for each language. The table is sorted by key, so moving lines between sources
 * leaves the output unchanged.
 */
#include "bake/data/LanguageJobs.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "bake/core/Error.h"
#include "bake/core/TextSource.h"

namespace bake {
namespace {

// In the order of the columns after the key, because the position here also indexes
// Translations::texts.
constexpr std::array kLanguageFiles = {"en.txt", "zh.txt", "jp.txt"};

struct Translations {
  std::string origin;
  Strings texts;
};

std::string textOf(const std::string& cell) {
  std::string text = trimmed(cell);
  // Trimming came first, so outer quotes protect spaces at either end of a text.
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
  // Either character would clash with the quotes and semicolons that languageJobs() writes round
  // the texts.
  if (text.find_first_of("\";") != std::string::npos)
    throw Error("a text can hold neither a double quote nor a semicolon");
  for (size_t found = text.find("\\n"); found != std::string::npos; found = text.find("\\n"))
    text.replace(found, 2, "\n");
  return text;
}

void addLine(const Line& line, std::map<std::string, Translations>& table) {
  Strings texts;
  std::istringstream cells(line.text);
  for (std::string cell; std::getline(cells, cell, '|');) texts.push_back(textOf(cell));
  // A copy, since the first element is erased below. There is always one, as linesUnder() drops
  // blank lines.
  const std::string key = texts.front();
  if (texts.size() != 1 + kLanguageFiles.size() || std::ranges::count(texts, "") > 0) {
    throw Error("\"" + key + "\" needs exactly three translations: key | English | Chinese | Japanese");
  }
  texts.erase(texts.begin());
  // A cell that is just "=" repeats the key: "OK | = | = | =" reads OK in all three.
  std::ranges::replace(texts, "=", key);

  // emplace() keeps an entry that is already there, so a repeated line passes only if its texts
  // are the same.
  const Translations& first = table.emplace(key, Translations{line.origin, texts}).first->second;
  if (first.texts != texts) throw Error("\"" + key + "\" is given twice with different texts, also at " + first.origin);
}

}  // namespace

Jobs languageJobs(const Path& sources) {
  std::map<std::string, Translations> table;
  for (const Line& line : linesUnder(sources, "lang")) {
    at(line.origin, [&] { addLine(line, table); });
  }

  Jobs jobs;
  for (size_t language = 0; language < kLanguageFiles.size(); ++language) {
    std::string entries;
    for (const auto& [key, translations] : table)
      entries += '"' + key + "\" = \"" + translations.texts[language] + "\";\n";
    jobs.push_back(fileJob("lang", kLanguageFiles[language], entries));
  }
  return jobs;
}

}  // namespace bake
