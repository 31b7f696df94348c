/*
 * Builds the board for a finished order and, in setPicture, both records the order and draws its
 * earnings bar. The hidden cancel button and the OK button share one corner, so only one of them
 * should show at a time.
 */
#include "game/screens/dialogs/AchieveLayer.h"

#include "game/screens/dialogs/EarningsBar.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "ui/ui_zhtk.png";
constexpr auto kServedGoods = "ui/ui_zhwz.png";
constexpr ButtonLook kGoOn{"ui/ui_tcan.png", "ui/ui_tcan_1.png"};

constexpr Vec2 kCorner{0.93F, 0.93F};
constexpr EarningsBar::Layout kBarLayout{.digitScale = 0.17F, .slashAt = 0.6F, .possibleAt = 0.71F};

}  // namespace

AchieveLayer::AchieveLayer() : Dialog(kBoard) {
  cancelButton_ = addButton(kPlainCancelLook, {.at = kCorner, .visible = false});
  okButton_ = addButton(kGoOn, {.at = kCorner});
  okButton_->setTouchEnabled(false);
}

void AchieveLayer::setPicture(int earned, int price) {
  // Each call pushes another record, so call setPicture once for an order and only when
  // order().profit is final. The two arguments feed nothing but the bar.
  gameService().pushCurrentLevelData(true, order().profit);
  place(board_, kServedGoods, {.at = {0.5F, 0.57F}});
  place(board_, EarningsBar::create(earned, price, kBarLayout), {.at = {0.5F, 0.2F}});
}

}  // namespace sweetshop
