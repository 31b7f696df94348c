/*
 * Drops a plate of text in from above the window, holds it for a while and lifts it out again,
 * with one shared tag by which a new notice finds and replaces the old one.
 */
#include "desktop/ui/Notice.h"

#include "desktop/ui/Modal.h"
#include "kit/popups/NotificationScene.h"

namespace sweetshop::desktop {
namespace {

constexpr auto kDonePlate = "desktop/notice_done.png";
constexpr auto kSorryPlate = "desktop/notice_sorry.png";
constexpr float kSeconds = 3.5F;

// The game's own tags in the overlay count up from 1.
constexpr int kTag = -2;

}  // namespace

void Notice::show(Mood mood, const std::string& text) {
  NotificationScene::getInstance()->removeChildByTag(kTag);
  showAboveGame(make<Notice>(mood, text));
}

Notice::Notice(Mood mood, const std::string& text) {
  setTag(kTag);
  setPosition(windowSize().at(kTopCentre));
  Sprite* plate = place(this, mood == Mood::kDone ? kDonePlate : kSorryPlate, {.anchor = kBottomCentre});
  place(plate, Label::create(text, {.size = 14, .color = kCocoa, .box = {216, 42}, .align = kCentreLeft}),
        {.at = kCentreLeft, .points = {64, 0}, .anchor = kCentreLeft});

  // The plate's bottom edge starts on the window's top edge, just out of sight. A plate 60 points
  // high moves down 66, which leaves a gap of 6 above it, and -drop takes it back.
  const Vec2 drop{0, -plate->height() - 6};
  run(sequence(easeBackOut(moveBy(0.3F, drop)), delay(kSeconds), easeBackIn(moveBy(0.3F, -drop)), removeSelf()));
}

}  // namespace sweetshop::desktop
