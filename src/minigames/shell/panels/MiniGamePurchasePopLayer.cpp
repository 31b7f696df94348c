/*
 * Shows the player's diamonds beside a price and offers three ways out: close, go to the
 * mini-games, or pay. The balance is read once, when the panel is built, and both the number shown
 * and the state of the unlock button follow from it. Paying spends the diamonds first, then tells
 * the delegate, then closes.
 */
#include "minigames/shell/panels/MiniGamePurchasePopLayer.h"

#include "game/state/CoinService.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameImageLabelSprite.h"
#include "minigames/shell/MiniGameMainPage.h"

namespace sweetshop {
namespace {

using namespace shell;
using Number = MiniGameImageLabelSprite;

constexpr auto kBoard = "mb.png";
constexpr auto kPurse = "ZI2.png";
constexpr auto kDiamondPlate = "tiao1.png";
constexpr auto kPriceTag = "ZI1.png";
constexpr ButtonPictures kPlayButton{"play1.png", "play2.png"};
constexpr ButtonPictures kUnlockButton{"unlock1.png", "unlock2.png", "unlock3.png"};

}  // namespace

MiniGamePurchasePopLayer::MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate)
    : price_(price), delegate_(delegate) {
  const int diamonds = coinService().getRemainDiamonds();
  // This dimmer starts opaque and clears to the usual shade, where `dim` would darken it from
  // transparent.
  dimmer()->setOpacity(kOpaque);
  dimmer()->run(fadeTo(0.5F, kDimmedOpacity));

  Sprite* board = showBoard(kBoard);
  placePicture(board, kPurse, {.at = {0.5F, 0.84F}});
  Sprite* plate = placePicture(board, kDiamondPlate, {.at = {0.5F, 0.76F}});
  place(plate, Number::create(Number::Digits::kDiamonds, diamonds, Number::Alignment::kCentre), {.at = {0.55F, 0.2F}});
  Sprite* tag = placePicture(board, kPriceTag, {.at = {0.5F, 0.58F}});
  place(tag, Number::create(Number::Digits::kTime, price, Number::Alignment::kCentre), {.at = {0.65F, 0.54F}});

  placeButton(board, kCloseButton, {.at = kTopRight, .anchor = kTopRight}, [this] { close(); });
  placeButton(board, kPlayButton, {.at = {0.5F, 0.4F}}, [this] { playCallback(); });
  // A balance equal to the price is enough: 50 diamonds enable the button at a price of 50, and 49
  // do not.
  placeButton(board, kUnlockButton, {.at = {0.5F, 0.2F}}, [this] { unlockCallback(); })->setEnabled(diamonds >= price);
}

// The click sounds only for the call that really dismisses the panel.
void MiniGamePurchasePopLayer::close() {
  if (dismiss()) playClick();
}

void MiniGamePurchasePopLayer::playCallback() {
  close();
  stage().push(MiniGameMainPage::scene(4, false));
}

void MiniGamePurchasePopLayer::unlockCallback() {
  // The button's state dates from when the panel was built, so the coin service has the last word.
  // If it refuses, the panel stays open and the delegate hears nothing.
  if (!coinService().useDiamonds(price_)) return;
  if (delegate_) delegate_->purchaseFinished(nullptr);
  close();
}

}  // namespace sweetshop
