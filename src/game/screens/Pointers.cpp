/*
 * Builds two self-running pointers, an arrow and a medal badge, whose endless motions start on
 * creation.
 */
#include "game/screens/Pointers.h"

#include "game/state/GameService.h"
#include "kit/Motions.h"

namespace sweetshop {

constexpr auto kBadge = "ui/ui_bq.png";

Sprite* noddingArrow(float secondsPerFrame) {
  const std::vector<std::string> frames{"ui/ui_jt_1.png", "ui/ui_jt_2.png", "ui/ui_jt_3.png", "ui/ui_jt_4.png"};
  Sprite* arrow = Sprite::create(frames.front());
  arrow->run(forever(animate(frames, secondsPerFrame)));
  return arrow;
}

NewMedalBadge::NewMedalBadge() : Sprite(kBadge) { run(pulse(0.2F, 2)); }

// Read on entry, so a change made while the badge is on the stage shows at its next entry.
void NewMedalBadge::onEnter() { setVisible(gameService().getShowMedalNew()); }

}  // namespace sweetshop
