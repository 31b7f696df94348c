/*
 * Lays out the display over a game and keeps its numbers current. The game passes values to
 * getScoreAndTimer(), which only stores them; update() writes them to the labels on a later frame.
 * Pausing pushes the pause scene over the game and raises a flag that stays up until takePaused()
 * collects it.
 */
#include "minigames/shell/MiniGameCommomBgLayer.h"

#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGamePause.h"
#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kAwning = "ui_ad.png";
constexpr auto kAwningFringe = "ui_add.png";
constexpr auto kClock = "clock.png";
constexpr auto kTargetBar = "targetbar.png";
constexpr ButtonPictures kPauseButton{"pause1.png", "pause2.png"};
constexpr auto kTickSound = "sound/MiniGames/Common/counter.mp3";

constexpr float kGameBarDrop = 50;
constexpr float kTargetDrop = 58;

MiniGameImageLabelSprite* number(int value, MiniGameImageLabelSprite::Alignment alignment = {}) {
  return MiniGameImageLabelSprite::create(MiniGameImageLabelSprite::Digits::kTime, value, alignment);
}

}  // namespace

MiniGameCommomBgLayer::MiniGameCommomBgLayer(bool hasTimer, int seconds) : seconds_(seconds) {
  Layer* top = createTopLayer();
  addChild(top, 5);
  // On a window wider than the design's shape the strip still reaches both edges; it holds nothing that could stretch.
  Sprite* awning = placeBar(top, kAwning, 0);
  // The window's width is divided by the layer's scale to get it in the layer's own units. With a
  // window 1024 wide, a scale of 2 and a picture 320 wide, the factor is 1.6. This replaces the
  // one set by placeBar().
  if (awning->width() > 0) awning->setScaleX(windowSize().width / top->scale() / awning->width());
  placeBar(top, kAwningFringe, 0, kGameBarDrop)->setVisible(false);
  Sprite* bar = placeBar(top, kGameBar, 0, kGameBarDrop);
  placeButton(bar, kPauseButton, {.at = {1, 0.6F}, .anchor = kCentreRight}, [this] { pause(); });

  // Without a timer timerLabel_ stays null, and update() then skips both the seconds and the
  // ticking.
  if (hasTimer) {
    const Sprite* clock = placePicture(top, kClock, {.at = {0, 0.845F}, .anchor = kCentreLeft});
    timerLabel_ = place(top, number(seconds), {.at = {0, 0.82F}, .points = clock->at(1.05F, 0)});
  }
  placePicture(top, kScoreTitle, {.at = {0.45F, 0.84F}});
  scoreLabel_ = place(top, number(score_), {.at = {0.55F, 0.82F}});

  // targetScore is read once, here, so chooseMiniGame() has to run before the game's scene is
  // made.
  if (miniGameService().prop()) addTarget(top, bar->height());
  scheduleUpdate();
}

void MiniGameCommomBgLayer::addTarget(Node* topLayer, float gameBarHeight) {
  const float top = topLayer->height() - kTargetDrop;
  Sprite* bar = placePicture(topLayer, kTargetBar, {.at = kBottomCentre, .opacity = 200});
  bar->setY(top - (gameBarHeight + bar->height()) / 2);
  place(topLayer, number(targetScore, MiniGameImageLabelSprite::Alignment::kCentre),
        {.at = kBottomCentre, .points = {0, top - 0.3F * bar->height()}});
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
  seconds_ = seconds;
  score_ = score;
}

void MiniGameCommomBgLayer::update(float /*seconds*/) {
  if (timerLabel_ && seconds_ >= 0) {
    // Ticks on a new low only: 11 is silent, 10 ticks once however many frames it lasts. If a
    // bonus lifts the clock from 8 back to 10, the next tick comes at 7.
    if (seconds_ < lastTickSecond_) {
      audio().playEffect(kTickSound);
      lastTickSecond_ = seconds_;
    }
    timerLabel_->setNumber(seconds_);
  }
  if (score_ >= 0) scoreLabel_->setNumber(score_);
}

void MiniGameCommomBgLayer::pause() {
  leave(this, [this] {
    // The effects are stopped before the click is played; the other way round the click would be
    // cut off too.
    audio().stopAllEffects();
    playClick();
    stage().push(MiniGamePause::scene());
    paused_ = true;
  });
}

}  // namespace sweetshop
