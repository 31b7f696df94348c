/*
 * Holds a game back behind a panel until a countdown has run out or the player has touched the
 * screen. Both panels call `goStart` only when `dismiss` succeeds, so the delegate hears it once,
 * and it must still exist by then.
 */
#include "minigames/shell/panels/StartOverlays.h"

#include <array>

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {
namespace {

using MiniGameUtil::getUICommonPath;

struct Beat {
  const char* picture;
  const char* sound;
};

constexpr auto kCountSound = "sound/MiniGames/Common/Common_countdown.mp3";
// Shown in this order for a second each, so play starts about 4 seconds after the countdown
// begins.
constexpr std::array<Beat, 4> kBeats{{
    {"daojishi_3.png", kCountSound},
    {"daojishi_2.png", kCountSound},
    {"daojishi_1.png", kCountSound},
    {"GO.png", "sound/MiniGames/Common/Common_countdown_go.mp3"},
}};

constexpr auto kHandUp = "shouzhi1.png";
constexpr auto kHandDown = "shouzhi2.png";

}  // namespace

MiniGameCountDownLayer::MiniGameCountDownLayer(MiniGameCountDownFinishedDelegate* delegate) {
  Sprite* numeral = placeInMiddle(kBeats.front().picture);
  numeral->setScale(0.5F);

  std::vector<ActionPtr> steps;
  for (const Beat& beat : kBeats) {
    // The beat before has left the numeral at 1.5 times its size, so each beat sets the scale back
    // to 0.5 before it grows again.
    steps.push_back(call([numeral, beat] {
      numeral->setTexture(getUICommonPath(beat.picture));
      numeral->setScale(0.5F);
      audio().playEffect(beat.sound);
    }));
    // Growing and fading run side by side, so a beat lasts 1 second and not 2.
    steps.push_back(spawn(scaleTo(1, 1.5F), fadeOut(1)));
  }
  steps.push_back(call([this, delegate] {
    if (dismiss()) delegate->goStart();
  }));
  numeral->run(sequence(std::move(steps)));
}

MiniGameTapLayer::MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate) : delegate_(delegate) {
  dimmer()->setOpacity(128);
  placeInMiddle(kHandUp)->run(forever(animate({getUICommonPath(kHandUp), getUICommonPath(kHandDown)}, 0.1F)));
  scheduleUpdate();
}

// The dimmer's touch is polled once a frame, so `goStart` is called from the update and not from
// within the touch's own handling.
void MiniGameTapLayer::update(float /*seconds*/) {
  if (dimmer()->wasTouched() && dismiss()) delegate_->goStart();
}

}  // namespace sweetshop
