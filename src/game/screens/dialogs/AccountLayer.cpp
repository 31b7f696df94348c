/*
 * Builds the settlement board and pays out its result. The constructor makes all four buttons
 * hidden and at scale zero. setPicture then lays out the rows, sums the coins into allGetCoins_
 * and brings in just one pair of buttons, according to whether every task was done. All timing
 * hangs on one running wait, which grows by a beat for each row and then starts the stamp. A tap
 * on any of the buttons leads to AddCoin, which reads the sum that setPicture left behind, so
 * setPicture has to come first.
 */
#include "game/screens/dialogs/AccountLayer.h"

#include <algorithm>

#include "game/screens/Currency.h"
#include "game/screens/dialogs/EarningsBar.h"
#include "game/state/CoinService.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "ui/ui_jsmb.png";
constexpr auto kNext = "ui/ui_next.png";
constexpr auto kRetry = "ui/ui_retry.png";
constexpr auto kGiveUp = "ui/ui_up.png";
constexpr auto kRow = "ui/ui_jsjm_dkx.png";
constexpr auto kMarkBox = "ui/ui_xzk.png";
constexpr auto kTick = "ui/ui_xzk_qd.png";
constexpr auto kCross = "ui/ui_xzk_cw.png";
constexpr auto kSuccessStamp = "ui/ui_chenggong.png";
constexpr auto kFailStamp = "ui/ui_shibai.png";

constexpr float kLeft = 0.23F;
constexpr float kRight = 0.77F;
constexpr float kBeat = 0.2F;
// Small enough that two digits keep clear of the tool and of the coin.
constexpr float kAmountSize = 16;
constexpr EarningsBar::Layout kBarLayout{
    .digitScale = 0.25F, .slashAt = 0.55F, .possibleAt = 0.65F, .wholePercents = true};

// The flick lasts 0.15 + 0.05 = 0.2 seconds, one kBeat, so the marks of one row settle just as
// those of the next begin.
void flickIn(Node* node, float wait, float peak, float rest) {
  node->setScale(0);
  node->run(sequence(delay(wait), scaleTo(0.15F, peak), scaleTo(0.05F, rest)));
}

}  // namespace

AccountLayer::AccountLayer() : Dialog(kBoard) {
  board_->setPosition(at(0.5F, 0.53F));
  nextButton_ = addWayOn({.normal = kNext}, kRight);
  retryButton1_ = addWayOn({.normal = kRetry}, kLeft);
  giveUpButton_ = addWayOn({.normal = kGiveUp, .zoom = true}, kLeft);
  retryButton2_ = addWayOn({.normal = kRetry, .zoom = true}, kRight);
}

Button* AccountLayer::addWayOn(const ButtonLook& look, float across) {
  // Hidden as well as at scale zero, so showVerdict has to run both showSelf and scaleTo before a
  // button can be seen.
  Button* button = addButton(look, {.at = {across, -0.14F}, .scale = 0, .visible = false});
  button->onTap([this] { AddCoin(); });
  return button;
}

// Meant for one call on each layer: allGetCoins_ is never reset, and a second call would add to it
// and lay new rows over the old. Three tasks flick in at 0.2, 0.4 and 0.6 seconds, and the verdict
// follows at 0.8.
void AccountLayer::setPicture(const std::vector<Task>& tasks) {
  int total = 0;
  int index = 0;
  float wait = kBeat;
  for (const Task& task : tasks) {
    addRow(task, index++, wait);
    wait += kBeat;
    total += task.coins;
    if (task.done) allGetCoins_ += task.coins;
  }
  place(board_, EarningsBar::create(allGetCoins_, total, kBarLayout), {.at = {0.5F, 0.05F}});

  // An empty list counts as all done, so it gets the success stamp over a bar of 0 / 0.
  if (std::ranges::all_of(tasks, &Task::done)) {
    showVerdict(kSuccessStamp, {nextButton_, retryButton1_}, wait);
  } else {
    showVerdict(kFailStamp, {giveUpButton_, retryButton2_}, wait);
  }
}

void AccountLayer::addRow(const Task& task, int index, float wait) {
  Sprite* row = place(board_, kRow);
  const auto column = static_cast<float>(index % 2);
  const auto line = static_cast<float>(index / 2);
  row->setPosition({(0.7F + column) * row->width(), 0.87F * board_->height() - (0.5F + 1.3F * line) * row->height()});

  Sprite* box = place(row, kMarkBox, {.at = {0.82F, 0.5F}});
  flickIn(place(box, task.done ? kTick : kCross, {.at = kCentre}), wait, 2, 1.1F);
  flickIn(place(row, kCoinIcon, {.at = {0.6F, 0.5F}}), wait, 1.2F, 1);
  Label* amount = Label::create(std::to_string(task.coins), {.size = kAmountSize});
  flickIn(place(row, amount, {.at = {0.4F, 0.5F}, .z = 1}), wait, 1.2F, 1);
  place(row, task.picture, {.at = {0.2F, 0.5F}, .scale = 0.4F});
}

void AccountLayer::showVerdict(std::string_view stamp, std::initializer_list<Button*> buttons, float wait) {
  place(board_, stamp, {.at = {0.75F, 0.32F}, .z = 100, .scale = 0})
      ->run(sequence(delay(wait), scaleTo(kBeat, 2), scaleTo(kBeat, 1)));
  // The buttons start one beat after the stamp, while it shrinks from 2 to 1, so both come to rest
  // at wait + 0.4.
  for (Button* button : buttons) button->run(sequence(delay(wait + kBeat), showSelf(), scaleTo(kBeat, 1)));
}

void AccountLayer::AddCoin() {
  // exchange sets the flag and answers its old value, so a second tap, on this button or on its
  // neighbour, pays nothing.
  if (std::exchange(paid_, true)) return;
  coinService().addCoins(allGetCoins_);
  order().profit += allGetCoins_;
}

}  // namespace sweetshop
