#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each {name} in `text` by the variable's value, and each other {formula} by its result.
std::string substitute(std::string_view text, const Variables& variables);

/// One set of variables for each row of a table, each on top of `outer`. "n c: 1 pink; 2 sky" has two rows,
/// "n: 0..9" ten, and "a: x; y | b: 1..3" every pairing of two tables.
std::vector<Variables> rowsOf(std::string_view table, const Variables& outer);

}  // namespace bake
