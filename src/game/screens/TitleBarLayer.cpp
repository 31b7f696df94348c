/*
 * Lays out the corner buttons, the two counters and the game buttons, and serves their taps. The
 * forward button comes first, because the counters and game buttons take their height from it.
 * While on the stage, the bar listens for balance changes and redraws its counters. Its dialogs
 * share one slot, so a step from one to the next, such as from a lack of coins to the exchange and
 * on to diamonds, closes the first before it opens the second.
 */
#include "game/screens/TitleBarLayer.h"

#include <array>

#include "engine/core/Notifications.h"
#include "game/screens/BuyCoinsScene.h"
#include "game/screens/Currency.h"
#include "game/screens/MiniGameEntry.h"
#include "game/screens/dialogs/BuyDiamondLayer.h"
#include "game/screens/dialogs/PlainWarnings.h"
#include "game/screens/dialogs/WarningPopLayer.h"
#include "game/state/CoinService.h"
#include "kit/Events.h"
#include "kit/KrLanguages.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kAwning = "ui/ui_slt_1.png";
constexpr auto kBack = "ui/ui_front_1.png";
constexpr auto kForward = "ui/ui_next_1.png";
constexpr auto kPaidSkip = "hall/ui_skip_1.png";
constexpr auto kPaidSkipPressed = "hall/ui_skip_2.png";
constexpr auto kSkip = "ui/ui_skip_1.png";
constexpr auto kCounterPlate = "ui/dbar1.png";
constexpr auto kPlus = "ui/jia1.png";
constexpr auto kPlusPressed = "ui/jia2.png";
constexpr auto kTooFewDiamondsMessage = "ui/ui_jbuz_9.png";

// The screen that receives a reward pays it and says so, which need not be the screen that holds the bar.
constexpr std::array kBalanceChanged{"NeedRefreshCoins", events::kRewardPaid};
constexpr auto kRefreshed = "tips";

// Lower numbers are served first, which puts the bar ahead of the coin bag and of the screen's own
// controls.
constexpr int kPriority = -127;
constexpr int kGameButtonDepth = 99;
constexpr int kShopDialogDepth = 100;
constexpr float kSkipScale = 0.7F;
constexpr float kCounterFontSize = 13;
// Across a counter, where its value stands while that keeps it clear of the icon and of the plus.
constexpr float kValueAt = 0.45F;
// How far into its picture the plus is drawn: the picture is larger, to be easy to tap.
constexpr float kPlusDrawnFrom = 11;
constexpr Color kSkipPriceColor{5, 102, 147};

}  // namespace

bool TitleBarLayer::init() {
  titleStrip_ = place(this, kAwning, {.at = kTopCentre, .anchor = kTopCentre, .visible = false});
  addCornerButtons();

  skipButton_ = addSkipButton();
  skipButton_->onTap([this] { skipCallback(); });
  // Placed by the same rule as the first skip button, so it lies exactly over it. It starts hidden
  // and gets no tap handler here.
  skipCleanButton_ = addSkipButton();
  skipCleanButton_->setVisible(false);

  coinsLabel_ = CoinCounter::create(kCounterFontSize);
  coinButton_ = plusButton([this] { buyCoinCallback(); });
  coinBg_ = addCounter(0.68F, kCoinIcon, coinsLabel_, coinButton_);
  diamondsLabel_ = Amount::create(coinService().getRemainDiamonds(), {.size = kCounterFontSize});
  diamondButton_ = plusButton([this] { buyDiamondCallback(); });
  diamondBg_ = addCounter(0.32F, kDiamondIcon, diamondsLabel_, diamondButton_);

  addGameButtons();
  return true;
}

void TitleBarLayer::addCornerButtons() {
  leftButton_ = place(this, Button::create({.normal = kBack, .priority = kPriority}), {.visible = false});
  // Positions are those of the button's centre, so its left edge falls 2 points outside the layer
  // and its top 1 point above it.
  leftButton_->setPosition({leftButton_->width() / 2 - 2, height() - leftButton_->height() / 2 + 1});

  const auto addAtRight = [this](std::string_view normal, std::string_view pressed, int z) {
    Button* button = Button::create({.normal = normal, .pressed = pressed, .priority = kPriority, .zoom = false});
    // Pushes the button 1 point past the corner. One 60 points wide has its centre 29 points in
    // from the right, and its right edge 1 point beyond.
    const Vec2 inset{1 - button->width() / 2, 1 - button->height() / 2};
    return place(this, button, {.at = kTopRight, .points = inset, .z = z, .visible = false});
  };
  rightButton_ = addAtRight(kForward, {}, 0);
  nextButton_ = addAtRight(kPaidSkip, kPaidSkipPressed, 1);
  place(nextButton_, Label::create(localized("2"), {.size = 11, .color = kSkipPriceColor}),
        {.at = {0.55F, 0.17F}, .z = 1});
}

Button* TitleBarLayer::addSkipButton() {
  Button* button = Button::create({.normal = kSkip, .priority = kPriority});
  // Measured from the corner to the centre of the scaled button. With a picture 100 wide the
  // centre lies 60 points in; half the scaled width is 35, which leaves a gap of 25 at the right.
  const Vec2 inset{10 - kSkipScale * button->width(), -4 - kSkipScale * button->height()};
  return place(this, button, {.at = kTopRight, .points = inset, .z = 1, .scale = kSkipScale});
}

Sprite* TitleBarLayer::addCounter(float across, std::string_view icon, Amount* value, Button* plus) {
  Sprite* plate = place(this, kCounterPlate, {.at = {across, 0}, .points = {0, rightButton_->y() - 2}});
  const Sprite* token = place(plate, icon, {.at = {0.18F, 0.5F}});
  place(plate, value, {.at = {kValueAt, 0.5F}});
  place(plate, plus, {.at = {0.81F, 0.51F}});
  // Icon and plus must already be in the plate, since their boxes give the ends of the room. If
  // the box of the plus begins at x = 80, the room ends at 91, where the plus is first drawn.
  value->keepBetween(token->boundingBox().right(), plus->boundingBox().x + kPlusDrawnFrom, kValueAt * plate->width());
  return plate;
}

Button* TitleBarLayer::plusButton(Callback onTap) {
  return Button::create(
      {.normal = kPlus, .pressed = kPlusPressed, .priority = kPriority, .zoom = false, .onTap = std::move(onTap)});
}

void TitleBarLayer::addGameButtons() {
  const float top = rightButton_->y();
  miniGamesButton_ = place(this, DailyTaskButton::create(), {.z = kGameButtonDepth});
  const Size games = miniGamesButton_->size();
  miniGamesButton_->setPosition({width() - 0.53F * games.width, top - 0.9F * games.height});
  miniGamesButton_->keepInside(Rect::of(size()));
  miniGamesButton_->onTap([this] { minigamesCallback(); });
  miniGamesButton_->setTouchPriority(kPriority);
  miniGamesButton_->startAnimation();

  moreGamesButton_ = place(this, MoreGamesButton::create(), {.z = kGameButtonDepth});
  const Size more = moreGamesButton_->size();
  // Stands below the mini-games button. If both are 100 high, that one ends 140 points below the
  // forward button's centre and this one begins 150 below, before keepInside has its say.
  moreGamesButton_->setPosition({width() - more.width / 2, top - more.height - games.height});
  moreGamesButton_->keepInside(Rect::of(size()));
  moreGamesButton_->setTouchPriority(kPriority);
  moreGamesButton_->startAnimation();
}

void TitleBarLayer::onEnter() {
  for (const char* change : kBalanceChanged) observe(change, [this] { reloadCoins(false); });
  // Changes made while the bar was off the stage went unheard, so the balances are read afresh.
  reloadCoins(false);
}

void TitleBarLayer::onExit() {
  for (const char* change : kBalanceChanged) unobserve(change);
}

void TitleBarLayer::reloadCoins(bool animated) {
  if (animated) {
    coinsLabel_->countToBalance();
  } else {
    coinsLabel_->showBalance();
    diamondsLabel_->setAmount(coinService().getRemainDiamonds());
  }
  // Posted after either path. This name must stay out of kBalanceChanged, or the post would lead
  // straight back into reloadCoins.
  notifications().post(kRefreshed);
}

void TitleBarLayer::skipCallback() {
  auto* question = dialog_.open(parent(), WarningPopLayer::create(), {.size = size()});
  // Null when another of the bar's dialogs already holds the slot.
  if (!question) return;
  question->skipNow();
  question->offerChoice([this] { buyPopLayerClose(); },
                        [this] {
                          // Looked up at the tap, so a handler set while the question stands still
                          // counts. With none set, OK does nothing.
                          if (onSkip_) onSkip_();
                        });
}

void TitleBarLayer::getOKButtonCallback() {
  // Looks in the slot for the question; if it has closed, or another kind of dialog is open, there
  // is nothing to disarm.
  if (auto* question = dialog_.content<WarningPopLayer>()) question->setOkbtn();
}

void TitleBarLayer::buyPopLayerClose() {
  playButtonSound();
  dialog_.close();
}

void TitleBarLayer::buyCoinCallback() {
  auto* exchange = BuyCoinLayer::create([this](BuyCoinLayer::Offer offer) { buyCoinSucced(offer); });
  exchange->getCancleButton()->onTap([this] { buyPopLayerClose(); });
  dialog_.open(parent(), exchange, {.z = kShopDialogDepth, .size = size()});
}

void TitleBarLayer::buyCoinSucced(BuyCoinLayer::Offer offer) {
  // The diamonds are taken before any coins are given. If they don't suffice, no coins are added
  // and the exchange gives way to the dialog for getting diamonds.
  if (!coinService().useDiamonds(offer.diamonds)) return showWarningCallback();
  coinService().addCoins(offer.coins);
  reloadCoins(false);
  buyPopLayerClose();
}

void TitleBarLayer::buyDiamondCallback() {
  auto* sources =
      dialog_.open(parent(), BuyDiamondLayer::create(), {.z = kShopDialogDepth, .animated = false, .size = size()});
  if (!sources) return;
  for (Button* button : {sources->getCancleButton(), sources->getBtnVideoButton()}) {
    button->onTap([this] { buyPopLayerClose(); });
  }
}

void TitleBarLayer::showWarning(bool diamonds) {
  auto* warning = dialog_.open(parent(), WarningNotEnoughLayer::create(), {.z = 1001, .size = size()});
  if (!warning) return;
  warning->setTitle(diamonds ? kTooFewDiamondsMessage : kTooFewCoinsMessage);
  // The first choice just closes the warning. The second goes where the missing currency is found:
  // the diamond dialog, or the exchange for coins.
  warning->offerChoice([this] { buyPopLayerClose(); },
                       [this, diamonds] { diamonds ? showWarningCallback() : showCoinWarningCallback(); });
}

void TitleBarLayer::showCoinWarningCallback() {
  // The slot holds one dialog at a time, so the exchange could not open while the warning stood.
  buyPopLayerClose();
  buyCoinCallback();
}

void TitleBarLayer::showWarningCallback() {
  buyPopLayerClose();
  buyDiamondCallback();
}

void TitleBarLayer::minigamesCallback() {
  playButtonSound();
  // True keeps the prize being played for, unlike the start screen, which passes nothing.
  openMiniGames(this, true);
}

void TitleBarLayer::buyCoinsCallback() {
  playButtonSound();
  BuyCoinsScene::pushOver(this);
}

void TitleBarLayer::nextButtonAnimation() {
  // One round takes 1.7 seconds: 0.8 at rest, 0.2 growing to 1.2, 0.2 shrinking back and 0.5 at
  // rest.
  rightButton_->run(forever(sequence(delay(0.8F), scaleTo(0.2F, 1.2F), scaleTo(0.2F, 1), delay(0.5F))));
}

}  // namespace sweetshop
