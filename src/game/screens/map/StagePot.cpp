/*
 * Shows the next stage's name and an unlock button with both prices, growing out of nothing and
 * then pulsing. The pot takes no payment itself: a press goes to the callback from its owner, who
 * calls dismiss once the stage is bought. Stage, prices and purse are read once, in the
 * constructor, so a new stage needs a new pot.
 */
#include "game/screens/map/StagePot.h"

#include <algorithm>
#include <array>

#include "game/screens/Currency.h"
#include "game/screens/Pointers.h"
#include "game/state/CoinService.h"
#include "kit/Motions.h"

namespace sweetshop {
namespace {

constexpr auto kPot = "map/map_tsk.png";
constexpr auto kStageName = "map/map_wz_%d.png";
constexpr auto kUnlock = "map/map_unlock_1.png";
constexpr auto kUnlockPressed = "map/map_unlock_2.png";

constexpr std::array<Vec2, 6> kPlaces{
    {{0.33F, 0.48F}, {0.65F, 1.2F}, {0.2F, 1.7F}, {0.65F, 2.3F}, {0.2F, 2.8F}, {0.65F, 3.5F}}};

// Holds the stage within the six places, counting from 1. Stage 3 uses place index 2 and name
// picture 4; stage 9 is treated as 6, with index 5 and picture 7.
int stageWithPlace() { return std::min(coinService().getStage(), static_cast<int>(kPlaces.size())); }

void addPrice(Node* button, std::string_view token, float tokenX, int price, float priceX) {
  place(button, token, {.at = {tokenX, 0.7F}, .scale = 0.7F});
  place(button, Label::create(std::to_string(price), {.size = 12, .color = {0, 147, 234}}), {.at = {priceX, 0.7F}});
}

}  // namespace

StagePot::StagePot(Callback onBuy) : Sprite(kPot) {
  const CoinService& wallet = coinService();
  setAnchor({0.25F, 0});
  place(this, format(kStageName, stageWithPlace() + 1), {.at = {0.5F, 0.78F}});

  Button* unlock = Button::create({.normal = kUnlock, .pressed = kUnlockPressed, .onTap = std::move(onBuy)});
  place(this, unlock, {.at = {0.5F, 0.4F}});
  addPrice(unlock, kDiamondIcon, 0.25F, wallet.getNeedDiamonds(), 0.4F);
  addPrice(unlock, kCoinIcon, 0.59F, wallet.getNeedCoins(), 0.77F);

  // The arrow urges a purchase only when the purse covers both prices.
  if (wallet.getStage() <= kLastStageOnSale && wallet.getRemainCoins() >= wallet.getNeedCoins() &&
      wallet.getRemainDiamonds() >= wallet.getNeedDiamonds()) {
    addArrow(wallet.getStage());
  }
  setScale(0);
  run(sequence(scaleTo(0.5F, 1), pulse(1.5F, 0.8F)));
}

Vec2 StagePot::placeOnMap() { return kPlaces[static_cast<size_t>(stageWithPlace() - 1)]; }

// Odd stages stand on the left of the road and even ones on its right.
void StagePot::addArrow(int currentStage) {
  logInfo("stage = %d", currentStage);
  const bool odd = currentStage % 2 != 0;
  place(this, noddingArrow(0.3F), {.at = {odd ? 0.02F : 0.92F, odd ? 0.62F : 0.5F}, .rotation = odd ? -90.0F : 30.0F});
}

// Input is blocked first so that a press during the half second of shrinking cannot buy again. The
// pulse is stopped because it would work against the shrinking scale. The node then removes
// itself, so the caller must not keep its pointer.
void StagePot::dismiss() {
  setInputBlocked(true);
  stopAllActions();
  run(sequence(scaleTo(0.5F, 0), removeSelf()));
}

}  // namespace sweetshop
