#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Strings = std::vector<std::string>;

std::string trimmed(std::string_view text);

/// The trimmed, non-empty pieces of `text` between separators. A separator inside 'single quotes' does not count.
Strings split(std::string_view text, std::string_view separators);

/// The words of `text`. 'Single quotes' keep spaces in a word, or make an empty one.
Strings words(std::string_view text);

/// Every line of `text`, trimmed.
Strings linesOf(const std::string& text);

std::string join(const Strings& pieces, std::string_view separator);

std::optional<double> parseNumber(std::string_view text);

/// Throws when `text` is not a number.
double toNumber(std::string_view text);

/// At most three decimals, and none that are zero.
std::string formatNumber(double value);

std::string digestOf(std::string_view bytes);

}  // namespace bake
