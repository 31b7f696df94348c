/*
 * Draws the track, starts the fill animation and writes the two amounts with glyphs cut from one
 * digit sheet. Everything happens in the constructor, so the bar shows the amounts it was made
 * with and a new result needs a new bar.
 */
#include "game/screens/dialogs/EarningsBar.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr std::string_view kTrack = "ui/ui_jdtd_1.png";
constexpr auto kFill = "ui/ui_jdtd_2.png";
constexpr auto kCoin = "ui/ui_wcjdt_3.png";
constexpr auto kDigits = "ui/ui_dsz.png";

constexpr int kGlyphs = 12;  // From '.' to '9'.
constexpr float kSecondsToFill = 2;

}  // namespace

EarningsBar::EarningsBar(int earned, int possible, const Layout& layout) : Sprite(kTrack) {
  // With nothing possible the share is 0, which avoids a division by zero. A negative earning also
  // counts as 0, because the share sets the length of the animation too.
  const float share = possible > 0 ? std::max(0.0F, static_cast<float>(earned) / static_cast<float>(possible)) : 0;
  // Integer division drops the fraction: 50 of 150 fills to 33 here, and to 33.3 without
  // wholePercents.
  const int wholePercent = possible > 0 ? earned * 100 / possible : 0;
  const float percent = layout.wholePercents ? static_cast<float>(wholePercent) : share * 100;
  // The time grows with the share, so every bar fills at the same speed: half full takes one
  // second.
  place(this, ProgressBar::create(kFill), {.at = kCentre})->run(progress(kSecondsToFill * share, 0, percent));
  place(this, kCoin, {.at = {0.1F, 0.5F}, .z = 2});

  // This sprite is made only to measure the sheet, whose width is then split into kGlyphs equal
  // cells.
  const Size sheet = Sprite::create(kDigits)->size();
  const auto label = [&](std::string_view text) {
    return GlyphLabel::withCharacterMap(text, kDigits, {sheet.width / kGlyphs, sheet.height}, '.');
  };
  GlyphLabel* earnedLabel = label(std::to_string(earned));
  GlyphLabel* slashLabel = label("/");
  GlyphLabel* possibleLabel = label(std::to_string(possible));

  // Half widths as shown; a label that could not be made has none.
  const auto half = [&](const GlyphLabel* text) { return text ? text->width() * layout.digitScale / 2 : 0; };
  const float slash = layout.slashAt * width();
  const float possibleAt = layout.possibleAt * width();
  // The space between the slash and the possible coins, edge to edge. With the slash at 110, the
  // possible at 130 and half widths of 2 and 10, it is 120 - 112 = 8. Earned coins of half width 6
  // then centre at 110 - 2 - 8 - 6 = 94.
  const float gap = possibleAt - half(possibleLabel) - (slash + half(slashLabel));
  write(earnedLabel, slash - half(slashLabel) - gap - half(earnedLabel), layout.digitScale);
  write(slashLabel, slash, layout.digitScale);
  write(possibleLabel, possibleAt, layout.digitScale);
}

void EarningsBar::write(GlyphLabel* label, float centre, float scale) {
  place(this, label, {.at = {0, 0.5F}, .points = {centre, 0}, .anchor = kCentre, .z = 10, .scale = scale});
}

}  // namespace sweetshop
