/*
 * Evaluates a formula while parsing it, by recursive descent and without building a tree. sum()
 * calls product(), which calls factor(), and this nesting gives * / % their precedence over + and
 * -. Brackets and function arguments lead back to sum() through sumBefore(). All of them eat from
 * the front of one shared view, so the order of calls is the order of reading.
 */
#include "bake/core/Formula.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

double scramble(double seed) {
  const double wave = std::sin(seed * 12.9898 + 78.233) * 43758.5453;
  // Subtracting the floor keeps the result from going negative: -2.25 gives -2.25 + 3 = 0.75.
  return wave - std::floor(wave);
}

class Parser {
 public:
  Parser(std::string_view formula, const Variables& variables) : rest_(formula), variables_(variables) {}

  double whole() {
    const double value = sum();
    // Whatever no rule could consume is still here: "2 3" stops with "3" left. Trailing spaces are
    // gone, since the last failed take() skipped them.
    if (!rest_.empty()) throw Error("cannot read \"" + std::string(rest_) + "\"");
    if (!std::isfinite(value)) throw Error("divides by zero");
    return value;
  }

 private:
  // Works from left to right, so "10 - 4 - 3" is 3. In "2 + 3 * 4" the second product() returns
  // 12, which makes 14.
  double sum() {
    double value = product();
    while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
    return value;
  }

  double product() {
    double value = factor();
    while (const char sign = take("*/%")) {
      const double other = factor();
      value = sign == '*' ? value * other : sign == '/' ? value / other : std::fmod(value, other);
    }
    return value;
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("(")) return sumBefore(")");
    // The failed takes above have already skipped leading spaces. A sign ends the word, so "1e3"
    // is a number but "1e-3" breaks off at "1e" and throws.
    const auto end =
        std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
    const std::string word(rest_.begin(), end);
    rest_.remove_prefix(word.size());
    if (take("(")) return call(word);
    // Variables come before numbers, and a variable's value must itself be a plain number, not a
    // formula.
    if (const auto variable = variables_.find(word); variable != variables_.end()) return toNumber(variable->second);
    if (const auto number = parseNumber(word)) return *number;
    throw Error("no variable \"" + word + "\"");
  }

  double call(const std::string& function) {
    if (function == "min" || function == "max") {
      // Two statements fix the order of reading; as arguments of one call they could be parsed in
      // either order.
      const double first = sumBefore(",");
      const double second = sumBefore(")");
      return function == "min" ? std::min(first, second) : std::max(first, second);
    }
    const double argument = sumBefore(")");
    if (function == "sin") return std::sin(argument * kDegree);
    if (function == "cos") return std::cos(argument * kDegree);
    if (function == "abs") return std::abs(argument);
    if (function == "floor") return std::floor(argument);
    if (function == "rand") return scramble(argument);
    throw Error("no function \"" + function + "\"");
  }

  double sumBefore(const std::string& closer) {
    const double value = sum();
    if (!take(closer)) throw Error("a \"" + closer + "\" is missing");
    return value;
  }

  /// Consumes and returns the next character if it is one of `wanted`; otherwise returns zero.
  char take(std::string_view wanted) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (rest_.empty() || wanted.find(rest_.front()) == std::string_view::npos) return 0;
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    return taken;
  }

  std::string_view rest_;
  const Variables& variables_;
};

}  // namespace

double evaluate(std::string_view formula, const Variables& variables) {
  return at("{" + std::string(formula) + "}", [&] { return Parser(formula, variables).whole(); });
}

}  // namespace bake
