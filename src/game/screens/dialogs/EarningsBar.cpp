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
  const float share = possible > 0 ? std::max(0.0F, static_cast<float>(earned) / static_cast<float>(possible)) : 0;
  const int wholePercent = possible > 0 ? earned * 100 / possible : 0;
  const float percent = layout.wholePercents ? static_cast<float>(wholePercent) : share * 100;
  place(this, ProgressBar::create(kFill), {.at = kCentre})->run(progress(kSecondsToFill * share, 0, percent));
  place(this, kCoin, {.at = {0.1F, 0.5F}, .z = 2});

  write(std::to_string(earned), layout.earnedAt, layout.digitScale);
  write("/", layout.slashAt, layout.digitScale);
  write(std::to_string(possible), layout.possibleAt, layout.digitScale);
}

void EarningsBar::write(std::string_view text, float across, float scale) {
  const Size sheet = Sprite::create(kDigits)->size();
  place(this, GlyphLabel::withCharacterMap(text, kDigits, {sheet.width / kGlyphs, sheet.height}, '.'),
        {.at = {across, 0.5F}, .anchor = kCentre, .z = 10, .scale = scale});
}

}  // namespace sweetshop
