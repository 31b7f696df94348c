/*
 * Text helpers that the other sources build on: splitting with quotes, strict number parsing,
 * short number output and digests. split() keeps the quotes in its pieces and words() strips them
 * afterwards, which is how an empty word survives.
 */
#include "bake/core/Strings.h"

#include <glib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/core/Error.h"

namespace bake {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

}  // namespace

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

Strings split(std::string_view text, std::string_view separators) {
  Strings pieces;
  bool quoted = false;
  size_t start = 0;
  // Goes one step past the end, so that the last piece is closed like the others. A quote left
  // open hides every later separator.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size()) {
      if (text[i] == '\'') quoted = !quoted;
      if (quoted || separators.find(text[i]) == std::string_view::npos) continue;
    }
    if (std::string piece = trimmed(text.substr(start, i - start)); !piece.empty()) pieces.push_back(std::move(piece));
    start = i + 1;
  }
  return pieces;
}

Strings words(std::string_view text) {
  Strings found = split(text, kSpaces);
  // "a 'b c' ''" arrives as three pieces. The last is two quotes, so split() did not drop it as
  // empty, and here it becomes "".
  for (std::string& word : found) std::erase(word, '\'');
  return found;
}

Strings linesOf(const std::string& text) {
  Strings lines;
  std::istringstream stream(text);
  // Blank lines are kept, because linesUnder() counts lines for its messages.
  for (std::string line; std::getline(stream, line);) lines.push_back(trimmed(line));
  return lines;
}

std::string join(const Strings& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not values, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, fault] = std::from_chars(text.data(), last, value);
  // The whole text must be used, so "12px" fails. from_chars() also accepts "inf" and "nan", which
  // the last test refuses.
  if (fault != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

double toNumber(std::string_view text) {
  if (const auto value = parseNumber(text)) return *value;
  throw Error("\"" + std::string(text) + "\" is not a number");
}

std::string formatNumber(double value) {
  std::array<char, 32> digits{};
  // Adding zero turns a negative zero into a plain one.
  const double rounded = std::round(value * 1000) / 1000 + 0.0;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), rounded).ptr};
}

std::string digestOf(std::string_view bytes) {
  gchar* text =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // Copied first, since GLib's buffer is ours to free.
  std::string digest = text;
  g_free(text);
  return digest;
}

}  // namespace bake
