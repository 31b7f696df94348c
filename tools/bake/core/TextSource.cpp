/*
 * Reads text sources in two passes. sectionsUnder() first groups the lines under their headings,
 * then addSections() expands each group into finished sections. The second pass runs in file
 * order, so "like" finds only sections that are already expanded. Entry values stay unsubstituted,
 * each section carrying the variables for them.
 */
#include "bake/core/TextSource.h"

#include <algorithm>

#include "bake/core/Error.h"

namespace bake {
namespace {

// The reference points into `sections` and is void once that vector grows. If a name occurs twice,
// the first section wins.
const Section& sectionNamed(const std::string& name, const std::vector<Section>& sections) {
  const auto found = std::ranges::find_if(
      sections, [&](const Section& section) { return std::ranges::count(section.names, name) > 0; });
  if (found == sections.end()) throw Error("no earlier section is named " + name);
  return *found;
}

void addSections(const Line& heading, const std::vector<Section::Entry>& entries, std::vector<Section>& sections) {
  Section section{.origin = heading.origin + ": " + heading.text};
  std::string table;
  for (const Section::Entry& entry : entries) {
    if (entry.key == "for") {
      table = entry.value;
    } else if (entry.key == "like") {
      const Section& model = sectionNamed(entry.value, sections);
      // Copied where the "like" line stands, so the order among the section's own entries is kept.
      section.entries.insert(section.entries.end(), model.entries.begin(), model.entries.end());
      section.variables = model.variables;
    } else {
      section.entries.push_back(entry);
    }
  }
  // Expanded after the loop, so the table can use variables taken over from a model wherever the
  // "for" line stands. Without a table there is one row, and so one section.
  for (const Variables& row : rowsOf(table, section.variables)) {
    section.variables = row;
    // The brackets are cut off before substitution: "[gem{n}]" with "n: 1..3" yields gem1, gem2
    // and gem3.
    section.names = words(substitute(heading.text.substr(1, heading.text.size() - 2), row));
    if (section.names.empty()) throw Error("a heading needs a name");
    sections.push_back(section);
  }
}

}  // namespace

std::vector<Line> linesUnder(const Path& sources, const std::string& folder) {
  std::vector<Line> lines;
  for (const Path& file : filesUnder(sources / folder, ".txt")) {
    const std::string name = file.lexically_relative(sources);
    int number = 0;
    for (const std::string& text : linesOf(readFile(file))) {
      // Skipped lines count too, so the number matches the file.
      ++number;
      if (!text.empty() && !text.starts_with('#')) lines.push_back({name + ":" + std::to_string(number), text});
    }
  }
  return lines;
}

std::vector<Section> sectionsUnder(const Path& sources, const std::string& folder) {
  std::vector<std::pair<Line, std::vector<Section::Entry>>> written;
  for (const Line& line : linesUnder(sources, folder)) {
    // Only the first equals sign divides, so a value may contain more.
    const size_t equals = line.text.find('=');
    if (line.text.starts_with('[') && line.text.ends_with(']')) {
      written.push_back({line, {}});
    } else if (equals != std::string::npos && !written.empty()) {
      written.back().second.push_back({trimmed(line.text.substr(0, equals)), trimmed(line.text.substr(equals + 1))});
    } else {
      throw Error(line.origin + ": expected a [name], and under it key = value lines");
    }
  }

  std::vector<Section> sections;
  for (const auto& one : written) {
    at(one.first.origin, [&] { addSections(one.first, one.second, sections); });
  }
  return sections;
}

}  // namespace bake
