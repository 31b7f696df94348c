/*
 * Lays a text out by trying font sizes from the wanted one downwards. layOut decodes the text once
 * and has wrap build a whole new block for each size. wrap splits at newlines and then takes one
 * line after another off each paragraph, as long as firstLineLength says. A word that had to be
 * cut is noted in splitsWord, which fitsIn counts as a failure, so a smaller size gets its turn.
 */
#include "engine/widgets/TextBlock.h"

#include <algorithm>

#include "engine/widgets/Utf8.h"

namespace engine {
namespace {

constexpr int kSmallestFontPercent = 60;

// The space is in the list so that a run of spaces stays with the line before it, and a break
// comes after the last of them.
constexpr std::u32string_view kNeverFirst =
    U" !),.:;?~、。，．！？：；）」』】》”’…・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"(（「『【《“‘";

// Chinese and Japanese, which are written without spaces.
bool isFullWidth(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool isKana(char32_t character) { return character >= 0x3041 && character <= 0x30FF; }

bool mayBreakBetween(char32_t before, char32_t after) {
  // Has to come first: a full-width comma would pass the test below.
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || before == U'-' || isFullWidth(before) || isFullWidth(after);
}

std::u32string_view withoutTrailingSpaces(std::u32string_view text) {
  // For nothing but spaces the search gives npos, and npos + 1 wraps to 0, which leaves an empty
  // text.
  return text.substr(0, text.find_last_not_of(U' ') + 1);
}

// How many characters of the paragraph go on its first line.
size_t firstLineLength(TextBlock& block, std::u32string_view paragraph, int width) {
  const auto fits = [&](size_t length) {
    return block.font.widthOf(withoutTrailingSpaces(paragraph.substr(0, length))) <= width;
  };
  if (width <= 0 || paragraph.empty() || fits(paragraph.size())) return paragraph.size();

  const size_t firstInk = paragraph.find_first_not_of(U' ');
  size_t best = 0;
  size_t bestAfterWord = 0;
  for (size_t length = firstInk + 1; length < paragraph.size(); ++length) {
    if (!mayBreakBetween(paragraph[length - 1], paragraph[length])) continue;
    if (!fits(length)) break;
    best = length;
    if (paragraph[length - 1] == U' ' && isKana(paragraph[length])) bestAfterWord = length;
  }
  // Japanese for children is spaced, and then reads best with its words whole.
  const bool splitsKana = best > 0 && isKana(paragraph[best - 1]) && isKana(paragraph[best]);
  if (splitsKana && bestAfterWord > 0) return bestAfterWord;
  if (best > 0) return best;

  block.splitsWord = true;
  // Takes one character even if it is too wide, since wrap would never get to the end of the
  // paragraph with a length of 0.
  best = 1;
  while (fits(best + 1)) ++best;
  return best;
}

TextBlock wrap(std::u32string_view text, Font font, int width) {
  TextBlock block{.font = font};
  // The start may equal the size, so an empty text still gets one line, and "a\n" gets two.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    std::u32string_view paragraph = text.substr(start, end - start);
    do {
      std::u32string_view line = paragraph.substr(0, firstLineLength(block, paragraph, width));
      paragraph.remove_prefix(line.size());
      if (!paragraph.empty()) line = withoutTrailingSpaces(line);
      block.lines.push_back({std::u32string(line), font.widthOf(line)});
    } while (!paragraph.empty());
    start = end + 1;
  }
  return block;
}

// The blank above the first line and below the last may stick out of the box.
bool fitsIn(const TextBlock& block, PixelSize box) {
  // With a line height of 30 and a font size of 24 the blank is 6, so two lines fit a box 54 high.
  const int blank = block.font.lineHeight() - block.font.size();
  return !block.splitsWord && (box.height <= 0 || block.size().height - blank <= box.height);
}

}  // namespace

TextBlock TextBlock::layOut(std::string_view text, int fontSize, PixelSize box) {
  const std::u32string characters = decodeUtf8(text);
  // A size of 20 shrinks to 12 at the least, and that block is returned whether it fits or not.
  const int smallest = std::max(1, fontSize * kSmallestFontPercent / 100);
  for (int size = std::max(fontSize, 1);; --size) {
    TextBlock block = wrap(characters, Font(size), box.width);
    if (size <= smallest || fitsIn(block, box)) return block;
  }
}

PixelSize TextBlock::size() const {
  int width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, font.lineHeight() * static_cast<int>(lines.size())};
}

}  // namespace engine
