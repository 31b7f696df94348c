/*
 * Builds a board that slides up from below, with a close button, a way to the mini-games and a
 * video button that stays hidden. The constructor starts every animation itself, and their delays
 * are counted from the same constants as the board's rise, so a change to those constants moves
 * them all together.
 */
#include "game/screens/dialogs/BuyDiamondLayer.h"

#include "bridge/PXSpread.h"
#include "game/screens/MiniGameEntry.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "ui/ui_azdb.png";
constexpr auto kMiniGames = "ui/ui_mingame.png";
constexpr auto kVideo = "ui/ui_vedio.png";

constexpr float kRiseSeconds = 0.32F;
constexpr float kBounceSeconds = 0.08F;

ActionPtr bounce(float points) { return moveBy(kBounceSeconds, {0, points}); }

}  // namespace

BuyDiamondLayer::BuyDiamondLayer() : Dialog(kBoard) {
  board_->setPosition(at(0.5F, -0.5F));
  // The bounces go up 60 and down 84, so the board comes to rest 24 points below the centre.
  board_->run(sequence(moveTo(kRiseSeconds, at(0.5F, 0.5F)), bounce(60), bounce(-84)));

  cancelButton_ = addButton(kCloseLook, {.at = {0.98F, 0.98F}, .z = 10});
  cancelButton_->setZoomsOnPress(true);
  // Starts as the board arrives. The four moves add up to zero, which brings the button back to
  // its own place.
  cancelButton_->run(sequence(delay(kRiseSeconds), bounce(40), bounce(-40), bounce(20), bounce(-20)));

  Button* miniGames = addSource(kMiniGames, 0.68F, [this] { MiniGame(); });
  // The delay is 0.32 + 2 * 0.08 = 0.48 seconds, the moment the board settles. The fade and the
  // two scalings both take 0.4 seconds, so the last scaling to 1 starts with the button fully
  // shown.
  miniGames->run(sequence(delay(kRiseSeconds + 2 * kBounceSeconds), showSelf(),
                          spawn(fadeIn(0.4F), sequence(scaleTo(0.12F, 1.4F), scaleTo(0.28F, 0.6F))),
                          scaleTo(0.12F, 1)));
  videoButton_ = addSource(kVideo, 0.36F, watchVideo);
}

Button* BuyDiamondLayer::addSource(std::string_view picture, float height, Callback onTap) {
  Button* button = addButton({.normal = picture, .zoom = true}, {.at = {0.5F, height}, .visible = false});
  button->onTap(std::move(onTap));
  place(button, Label::create("30", {.size = 40}), {.at = {0.7F, 0.5F}, .z = 1});
  return button;
}

void BuyDiamondLayer::MiniGame() { openMiniGames(this); }

void BuyDiamondLayer::watchVideo() {
  if (PXSpread::isCBVideoReady()) PXSpread::showCBVideo();
}

}  // namespace sweetshop
