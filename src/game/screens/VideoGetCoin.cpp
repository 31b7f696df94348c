/*
 * Takes the coin bag through a cycle: a timer brings it in, a tap offers a video, a rewarded video
 * opens a dialog, and the bag then flies to the counter, pays and sets the timer again. isWatch_
 * ties a finished video to the offer that began it, while the bar's flag tells the screen to send
 * the result here. Bag and sign are built anew for each arrival, so both are null before the
 * first.
 */
#include "game/screens/VideoGetCoin.h"

#include "bridge/PXSpread.h"
#include "game/state/CoinService.h"
#include "kit/KrIAPScene.h"
#include "kit/Layout.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kNothing = "invisable.png";
const std::vector<std::string> kBagFrames{"ui/ui_jbt_1.png", "ui/ui_jbt_2.png", "ui/ui_jbt_3.png",
                                          "ui/ui_jbt_4.png", "ui/ui_jbt_5.png", "ui/ui_jbt_6.png"};
const std::vector<std::string> kSignFrames{"ui/ui_zdyz_1.png", "ui/ui_zdyz_2.png", "ui/ui_zdyz_3.png",
                                           "ui/ui_zdyz_3.png", "ui/ui_zdyz_2.png", "ui/ui_zdyz_1.png"};

constexpr auto kArrivalTimer = "arrive";
constexpr float kAwaySeconds = 3;
constexpr float kDropSeconds = 1.5F;
constexpr float kFlightSeconds = 0.7F;
constexpr float kFrameSeconds = 0.2F;
constexpr int kBagDepth = 100;
// The bag is drawn above the screen, under its title bar. So it is served: after the bar, and before whatever of the
// screen is served at the controls' own priority, such as a topping or a candle placed after the bag arrived.
constexpr int kBagPriority = kControlPriority - 1;

// In fractions of the layer's height.
struct Heights {
  float bag;
  float sign;
};

Heights heightsOf(VideoGetCoin::Place place) {
  constexpr Heights kByPlace[]{{0.25F, 0.25F}, {0.17F, 0.17F}, {0.6F, 0.5F}};
  // The places count from 1 and the table from 0, so its rows must keep the order of the enum.
  // kHigh is 3 and reads the last row: bag at 0.6, sign at 0.5.
  return kByPlace[static_cast<int>(place) - 1];
}

}  // namespace

VideoGetCoin::VideoGetCoin(Place place, TitleBarLayer* bar, Arrival arrival)
    : place_(place), arrival_(arrival), bar_(bar) {
  comeBack(kAwaySeconds);
}

void VideoGetCoin::comeBack(float pollSeconds) {
  // pollSeconds matters to a polling bag alone, as the time between checks. The other kind waits
  // kAwaySeconds whatever is passed, so comeBack(5) brings it in after 3 seconds.
  if (arrival_ == Arrival::kPolling) {
    schedule(kArrivalTimer, pollSeconds, [this] { loadCBCoin(); });
  } else {
    scheduleOnce(kArrivalTimer, kAwaySeconds, [this] { loadCBCoinNewModule(); });
  }
}

void VideoGetCoin::loadCBCoin() {
  if (!PXSpread::isCBVideoReady()) return;
  unschedule(kArrivalTimer);
  loadCBCoinNewModule();
}

void VideoGetCoin::loadCBCoinNewModule() {
  // The old pair can't serve again: a flight leaves the bag shrunken, off its place and deaf to
  // touches.
  discard(bag_);
  discard(sign_);

  bagPicture_ = Sprite::create(kBagFrames.front());
  const float x = bagPicture_->width();
  bag_ = Button::create(
      {.normal = kNothing, .size = bagPicture_->size(), .priority = kBagPriority, .zoom = false, .onTap = [this] {
         addCoinBtnCallback();
       }});
  place(bag_, bagPicture_, {.at = kCentre});

  const Heights rest = heightsOf(place_);
  const Vec2 bagAtRest{x, rest.bag * height()};
  // Worked out for the resting place, before the drop, and given to bag and sign alike. In a layer
  // 1000 high, a kLow bag with a lift of 30 falls from 1100 to 280.
  const float lift = riseOverControls(*this, Rect::around(bagAtRest, bag_->size()), controlsBelow_);
  place(this, bag_, {.at = {0, 1.1F}, .points = {x, 0}, .z = kBagDepth});
  bag_->run(easeBounceOut(moveTo(kDropSeconds, bagAtRest + Vec2{0, lift})));
  sign_ = place(this, kSignFrames.front(), {.at = {0, rest.sign}, .points = {x, lift}, .z = kBagDepth, .scale = 0});
  // The sign grows for as long as the bag falls, so its callback can start the frames of both.
  sign_->run(sequence(easeBounceOut(scaleTo(kDropSeconds, 1)), call([this] { loadCBCoinCallback(); })));
}

void VideoGetCoin::loadCBCoinCallback() {
  sign_->run(forever(animate(kSignFrames, kFrameSeconds)));
  bagPicture_->run(forever(animate(kBagFrames, kFrameSeconds)));
}

WarningPopLayer* VideoGetCoin::openDialog() {
  return dialog_.open(parent(), WarningPopLayer::create(), {.size = size()});
}

void VideoGetCoin::addCoinBtnCallback() {
  if (!PXSpread::isCBVideoReady()) return MoreGamesButton::toMore();
  if (WarningPopLayer* offer = openDialog()) {
    offer->setPictureGet2();
    offer->offerChoice([this] { BuyPopLayerClose(); }, [this] { watchVideo(); });
  }
}

void VideoGetCoin::watchVideo() {
  // Both flags are set before the video starts, since its result is routed by the bar's flag and
  // accepted by isWatch_.
  isWatch_ = true;
  bar_->setIsGetCoin(true);
  dialog_.close();
  PXSpread::showCBVideo();
}

void VideoGetCoin::BuyPopLayerClose() {
  playButtonSound();
  dialog_.close();
}

void VideoGetCoin::videoDismiss(int result) {
  // Reads and clears the flag in one step, so a second report of the same video is ignored.
  if (!std::exchange(isWatch_, false)) return;
  const int coins = KrIAPScene::coinsForVideo(result);
  if (coins == 0) return videoDismissCallbackNocoins();

  // Only a bag can start a video, so there is one. A second offer, opened while the video was starting, makes way.
  bag_->setVisible(true);
  sign_->setVisible(true);
  dialog_.close();
  WarningPopLayer* reward = openDialog();
  reward->setVideoReward(result);
  reward->onEitherButton([this, coins] {
    dialog_.close();
    if (bag_->isVisible()) flyToCounter(coins);
  });
}

void VideoGetCoin::videoDismissCallbackNocoins() {
  if (!bag_) return;
  bag_->setVisible(false);
  sign_->setVisible(false);
  comeBack(0.1F);
}

void VideoGetCoin::didBee7Close(int result) {
  // The screen has already been paid, so the flight carries no coins and merely refreshes the
  // counter on landing.
  if (result == 1 && bag_) flyToCounter(0);
}

void VideoGetCoin::flyToCounter(int coins) {
  const Button* counter = bar_->getCoinButton();
  // The plus button's position is relative to its counter plate, while the bag moves in this
  // layer, so the point goes through world coordinates.
  const Vec2 target = toLocal(counter->parent()->toWorld(counter->position()));

  // Neither a tap nor the next bag may cut in before the coins have landed.
  bag_->setTouchEnabled(false);
  unschedule(kArrivalTimer);
  sign_->setVisible(false);
  bagPicture_->stopAllActions();
  bagPicture_->setPicture(kBagFrames.front());

  // The coins are added on landing, 0.3 + 0.7 = 1 second after the flight begins, and before the
  // bar reads the new balance.
  bag_->run(
      sequence(delay(0.3F), spawn(moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds, 0.4F)), call([this, coins] {
                 coinService().addCoins(coins);
                 bar_->reloadCoins(false);
                 bag_->setVisible(false);
                 comeBack(5);
               })));
}

}  // namespace sweetshop
