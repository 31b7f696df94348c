/*
 * Converts between UTF-8 bytes and code points. A sequence that breaks off yields one replacement
 * character, and decoding goes on with the byte that broke it.
 */
#include "engine/widgets/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerTrailer = 6;

bool isTrailer(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t next = 0; next < text.size();) {
    const auto lead = static_cast<unsigned char>(text[next++]);
    // The leading one bits give the length: 0xE3 is 11100011, so it starts 3 bytes and adds the
    // bits 0x03.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0xFFU >> length);
    int read = 1;
    for (; read < length && next < text.size() && isTrailer(text[next]); ++read) {
      character = character << kBitsPerTrailer | (static_cast<unsigned char>(text[next++]) & 0x3FU);
    }
    // A length of 1 is a trailer with no lead before it.
    const bool whole = length == 0 || (length > 1 && read == length && character <= kLastCharacter);
    characters += whole ? character : kReplacement;
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int trailers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // Only the low byte counts: for 2 trailers the shift gives 0x3FE0, and so the lead 0xE0.
    const unsigned lead = trailers == 0 ? 0 : 0xFF80U >> trailers;
    bytes += static_cast<char>(lead | character >> (trailers * kBitsPerTrailer));
    for (int i = trailers - 1; i >= 0; --i)
      bytes += static_cast<char>(0x80U | (character >> (i * kBitsPerTrailer) & 0x3FU));
  }
  return bytes;
}

}  // namespace engine
