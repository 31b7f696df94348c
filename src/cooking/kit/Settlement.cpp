/*
 * Settles a finished order: it books stock and coins, then shows the result in a dialog while a
 * shower of coins flies to the title bar. begin blocks the screen's input and puts a settlement
 * layer over it, on the screen's parent. Payment is booked before anything moves, so the coins do
 * not depend on the animation; the bar reloads its figure when the flight has ended. Closing the
 * dialog hands control back through onClosed.
 */
#include "cooking/kit/Settlement.h"

#include "game/screens/TitleBarLayer.h"
#include "game/screens/dialogs/AchieveLayer.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "game/state/StoredValues.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kCoinShower = "particles/done4.plist";
constexpr auto kSettledOrdersKey = "cbVorn";

constexpr int kDialogDepth = 1000;
constexpr float kReadingSeconds = 1;

}  // namespace

// Call this once for each order. Every call takes the ingredients from the stock and adds the
// coins again, and the deductions stay in the order's payment.
int payForOrder(Skips skips) {
  GameService& game = gameService();
  const GoodsInfo& goods = game.playingGoods();
  game.setPlayingAnimalIsWaitingForLeave(true);
  for (const auto& [food, count] : goods.recipe) game.setFoodStores(food, game.getFoodStores(food) - count);

  for (const auto& [step, skipped] : order().skippedSteps) {
    // With a payment of 50 and a skipped step worth 8, the order pays 42 if skips are charged and
    // 50 if not.
    if (skipped && skips == Skips::kCharged) order().payment -= goods.stepValues[static_cast<size_t>(step)];
  }
  logInfo("coin = %d", order().payment);
  coinService().addCoins(order().payment);
  // The payment is already reduced here, so 42 coins for a recipe that cost 20 add 22 to the
  // profit.
  order().profit += order().payment - game.recipeCost(goods);
  return order().payment;
}

void flyCoins(Node* layer, Vec2 target, int z, Callback onGone) {
  ParticleSystem* coins = place(layer, ParticleSystem::create(kCoinShower), {.at = kCentre, .z = z});
  // Long enough to leave a trail all the way there.
  coins->setDuration(1.7F);
  // The shower stands for 1 second and reaches the target at 1.7, when it also stops emitting. The
  // shrinking lasts until 2.2, and only then does onGone run.
  coins->run(sequence(delay(1), spawn(scaleTo(1.2F, 0), easeInOut(2.5F, moveTo(0.7F, target))), call(std::move(onGone)),
                      removeSelf()));
}

void Settlement::begin(Node* screen, TitleBarLayer* bar, Skips skips, Callback onClosed) {
  // Blocked input also marks a settlement under way, so a second call cannot pay the order twice.
  if (screen->isInputBlocked()) return;
  screen->setInputBlocked(true);
  // This has to come before the button sound, which it would otherwise cut off.
  audio().stopAllEffects();
  playSubButtonSound();
  bar->setIsGetCoin(true);

  auto* settlement = place(screen->parent(), make<Settlement>(bar, std::move(onClosed)), {.z = kDialogDepth});
  settlement->showResult(payForOrder(skips));
  settlement->flyCoinsToBar();
}

Settlement::Settlement(TitleBarLayer* bar, Callback onClosed) : bar_(bar), onClosed_(std::move(onClosed)) {}

void Settlement::showResult(int paid) {
  AchieveLayer* result = dialog_.open(this, AchieveLayer::create());
  result->setPicture(paid, static_cast<int>(gameService().playingGoods().price));
  Button* ok = result->getOKButton();
  ok->onTap([this] { popLayerClose(); });
  // The button is switched on and the order counted after kReadingSeconds. The timer belongs to
  // this layer.
  run(after(kReadingSeconds, [ok] {
    ok->setTouchEnabled(true);
    addToStored(kSettledOrdersKey, 1);
  }));
}

void Settlement::flyCoinsToBar() {
  const Node* awning = bar_->getTitleBgSprite();
  // The awning's position is in its parent's space, while the coins fly in this layer's, so the
  // point is converted by way of world coordinates.
  const Vec2 target = toLocal(awning->parent()->toWorld(awning->position()));
  flyCoins(this, target, kDialogDepth, [this] { bar_->reloadCoins(false); });
}

void Settlement::popLayerClose() {
  // onClosed must not be empty, as it is called without a test.
  if (dialog_.close()) onClosed_();
  // Last, since leaving a step stops whatever is sounding.
  playButtonSound();
}

}  // namespace sweetshop
