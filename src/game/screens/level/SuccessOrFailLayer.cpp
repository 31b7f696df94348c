/*
 * Drops a result board in from above the screen and plays out the level's result on it. The
 * constructor makes the board with its three buttons hidden at scale 0; setPicture then adds the
 * customers and the total and reveals the buttons that fit the outcome. One running wait sets the
 * order, each customer starting 0.3 seconds after the one before, then the total, then the
 * buttons. Call setPicture once per layer, because another call would move the board down again
 * and add a second set of sprites.
 */
#include "game/screens/level/SuccessOrFailLayer.h"

#include <algorithm>
#include <array>

#include "game/screens/Currency.h"
#include "game/screens/level/CustomerCard.h"
#include "game/state/CoinService.h"
#include "kit/popups/CPPopLayer.h"

namespace sweetshop {
namespace {

constexpr auto kWonBoard = "ui/ui_gxmb.png";
constexpr auto kLostBoard = "ui/ui_jsfailed.png";
constexpr auto kNext = "ui/ui_next.png";
constexpr auto kRetry = "ui/ui_retry.png";
constexpr auto kGiveUp = "ui/ui_up.png";
constexpr auto kSnapshot = "ui/ui_jsrw_%d.png";
constexpr auto kTick = "ui/ui_gou.png";
constexpr auto kCross = "ui/ui_cha.png";

// The total's coin grows to this and stays.
constexpr float kTotalCoinScale = 1.2F;
// Across the board, where the strip that holds the total rounds off.
constexpr float kTotalStripEnd = 0.86F;

constexpr std::array<Vec2, 4> kSlots{{{0.3F, 0.62F}, {0.7F, 0.62F}, {0.3F, 0.37F}, {0.7F, 0.37F}}};

ActionPtr swell(float wait, float peak = 1.2F, float rest = 1) {
  return sequence(delay(wait), scaleTo(0.2F, peak), scaleTo(0.1F, rest));
}

Label* amountLabel(int coins, float size) {
  return Label::create(std::to_string(coins), {.size = size, .color = kBoardBrown});
}

// showSelf has to come before the scaling, as the button is made invisible and its growth would
// otherwise go unseen.
void offer(Button* button, float wait) { button->run(sequence(delay(wait), showSelf(), scaleTo(0.2F, 1))); }

// Replaying a lower level opens nothing: with stage 7 open, winning level 4 leaves it at 7, and
// winning level 7 opens 8. The last level has nothing after it to open.
void openNextStage() {
  const int highest = coinService().getStage();
  if (highest != gameService().getCurrentLevel() || highest == kLevelCount) return;
  coinService().addStage();
  gameService().newStageUnlocked = true;
}

}  // namespace

// The board starts 1.5 layer heights above the centre, exactly what setPicture moves it down by.
// It must be initialised before the buttons, since addButton places them on it.
SuccessOrFailLayer::SuccessOrFailLayer()
    : board_(place(this, kWonBoard, {.at = {0.5F, 2}})),
      nextButton_(addButton(kNext, 0.5F)),
      retryButton_(addButton(kRetry, 0.75F)),
      giveUpButton_(addButton(kGiveUp, 0.25F)) {}

Button* SuccessOrFailLayer::addButton(std::string_view picture, float x) {
  return place(board_,
               Button::create({.normal = picture, .priority = PomeliDraw::CPPopLayer::kTouchPriority, .zoom = false}),
               {.at = {x, -0.05F}, .scale = 0, .visible = false});
}

void SuccessOrFailLayer::setPicture(const std::vector<LevelOrder>& orders, const std::vector<CustomerResult>& results) {
  board_->run(easeBackOut(moveBy(0.4F, at(0, -1.5F))));

  float wait = 0;
  // Stops at the shorter list or at the four slots; a customer beyond that is not drawn, yet the
  // profit still counts in the total.
  for (size_t i = 0; i < std::min({orders.size(), results.size(), kSlots.size()}); ++i) {
    showCustomer(orders[i].customer, results[i], kSlots[i], wait);
    wait += 0.3F;
  }

  int total = 0;
  for (const CustomerResult& result : results) total += result.profit;
  showTotal(total, wait);

  // An empty list of results also takes this branch, as all_of is true for it.
  if (std::ranges::all_of(results, &CustomerResult::served)) {
    openNextStage();
    offer(nextButton_, wait + 0.4F);
  } else {
    board_->setTexture(kLostBoard);
    offer(giveUpButton_, wait + 0.4F);
    offer(retryButton_, wait + 0.4F);
  }
}

// Tick, coin and amount are children of the snapshot, so they also grow and shrink with its own
// swell.
void SuccessOrFailLayer::showCustomer(int customer, CustomerResult result, Vec2 slot, float wait) {
  Sprite* snapshot = place(board_, format(kSnapshot, customer), {.at = slot});
  snapshot->run(swell(wait + 0.1F));
  place(snapshot, result.served ? kTick : kCross, {.at = {0.8F, 0.2F}})->run(swell(wait + 0.2F));
  place(snapshot, kCoinIcon, {.at = {0.2F, -0.1F}})->run(swell(wait + 0.2F));
  place(snapshot, amountLabel(result.profit, 16), {.at = {0.55F, -0.1F}})->run(swell(wait + 0.3F));
}

void SuccessOrFailLayer::showTotal(int total, float wait) {
  Sprite* coin = place(board_, kCoinIcon, {.at = {0.7F, 0.17F}});
  coin->run(swell(wait + 0.1F, 1.5F, kTotalCoinScale));
  Amount* amount = place(board_, Amount::create(total, {.size = 20, .color = kBoardBrown}), {.at = {0.8F, 0.17F}});
  // The coin has not swollen yet, so its right edge is worked out from its final scale. On a board
  // 300 wide with a coin 40 wide, the amount is kept between 210 + 24 = 234 and 258.
  amount->keepBetween(coin->x() + kTotalCoinScale * coin->width() / 2, kTotalStripEnd * board_->width());
  amount->run(swell(wait + 0.2F));
}

}  // namespace sweetshop
