/*
 * Expands {…} in text and turns tables into sets of variables. rowsOf() starts from the outer set
 * and lets each "|" part multiply the rows so far through appendRows(). That substitutes a part's
 * cells with the row it extends, so later parts can use earlier names.
 */
#include "bake/core/Variables.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Formula.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

/// "3..5" is 3, 4 and 5; "08..10" keeps its two digits. Anything else is just itself.
Strings valuesOf(const std::string& cell) {
  const size_t dots = cell.find("..");
  if (dots == std::string::npos) return {cell};
  const auto first = parseNumber(cell.substr(0, dots));
  const auto last = parseNumber(cell.substr(dots + 2));
  if (!first || !last) return {cell};

  // The padding is as wide as the first number: "08..10" has width 2 and gives 08, 09 and 10.
  // Without a leading zero the width is 0 and nothing is added. A range that runs backwards gives
  // no values.
  const size_t width = cell.starts_with('0') ? dots : 0;
  Strings values;
  for (int value = static_cast<int>(*first); value <= *last; ++value) {
    const std::string digits = std::to_string(value);
    values.push_back(std::string(width - std::min(width, digits.size()), '0') + digits);
  }
  return values;
}

void appendRows(std::string_view table, const Variables& outer, std::vector<Variables>& rows) {
  const size_t colon = table.find(':');
  const Strings names = words(table.substr(0, colon));
  if (colon == std::string_view::npos || names.empty()) throw Error("a table starts with its names and a colon");

  for (const std::string& row : split(substitute(table.substr(colon + 1), outer), ";")) {
    const Strings cells = words(row);
    if (cells.size() != names.size())
      throw Error("the row \"" + row + "\" does not match \"" + join(names, " ") + "\"");
    Variables variables = outer;
    for (size_t i = 1; i < names.size(); ++i) variables[names[i]] = cells[i];
    // Only the first column may hold a range; the other cells are taken as they are, and repeat
    // for each of its values.
    for (const std::string& value : valuesOf(cells.front())) {
      variables[names.front()] = value;
      rows.push_back(variables);
    }
  }
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw Error("a { is not closed in \"" + std::string(text) + "\"");
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const auto variable = variables.find(inside);
    result += text.substr(0, open);
    result += variable != variables.end() ? variable->second : formatNumber(evaluate(inside, variables));
    // Goes on behind the brace, so braces inside a variable's value are not expanded again.
    text.remove_prefix(close + 1);
  }
  return result += text;
}

std::vector<Variables> rowsOf(std::string_view table, const Variables& outer) {
  // An empty table leaves this one row.
  std::vector<Variables> rows = {outer};
  for (const std::string& factor : split(table, "|")) {
    std::vector<Variables> paired;
    // With "a: 1..2 | b: 1..{a}", a = 1 gives one row and a = 2 gives two, so three in all.
    for (const Variables& row : rows) appendRows(factor, row, paired);
    rows = std::move(paired);
  }
  return rows;
}

}  // namespace bake
