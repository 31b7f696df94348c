/*
 * Builds a board with a paying and a free button, then dresses both for one item in unlockTool.
 * The constructor leaves the buttons without item or price, so unlockTool should follow once
 * before the board is shown; a second call would lay new pictures and a new price over the old.
 */
#include "game/screens/dialogs/CBPopLayer.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr auto kBoard = "ui/ui_dbj.png";
constexpr ButtonLook kPay{"ui/ui_unlocktool_1.png"};
constexpr ButtonLook kFree{"ui/ui_unlock_3.png", "ui/ui_unlock_4.png"};

constexpr Color kPriceColor{227, 21, 21};
constexpr float kItemBox = 50;

void showItem(Button* button, std::string_view picture, float across) {
  Sprite* item = place(button, picture, {.at = {across, 0.5F}, .z = 100});
  // Fits the longer side to 50 points and keeps the proportions: 100 by 80 gets scale 0.5 and
  // shows as 50 by 40. The 1 in the list keeps a picture without size from causing a division by
  // zero.
  item->setScale(kItemBox / std::max({item->width(), item->height(), 1.0F}));
}

}  // namespace

CBPopLayer::CBPopLayer() : Dialog(kBoard) {
  cancelButton_ = addButton(kCancelLook, {.at = {0.93F, 0.95F}, .z = 10});
  okButton_ = addButton(kPay, {.at = {0.5F, 0.8F}});
  freeButton_ = addButton(kFree, {.at = {0.49F, 0.5F}});
}

void CBPopLayer::unlockTool(int price, std::string_view picture, Kind kind) {
  showItem(okButton_, picture, 0.19F);
  showItem(freeButton_, picture, 0.18F);
  // Three digits need the smaller font to fit: 99 is written at 20 and 100 at 15. Coffee keeps 20
  // at any price.
  const float fontSize = price > 99 && kind != Kind::kCoffee ? 15 : 20;
  place(okButton_, Label::create(std::to_string(price), {.size = fontSize, .color = kPriceColor}),
        {.at = {0.53F, 0.375F}, .z = 1});
}

std::string_view getFont(std::string_view name) {
  if (name == "LHF Bell Boy") return "LHF_Bell_Boy.ttf";
  if (name == "Impact") return "Impact.ttf";
  if (name == "MicrosoftNewTaiLue-Bold") return "NTAILUB.TTF";
  return {};
}

}  // namespace sweetshop
