#include "drive/Cooking.h"

#include "cooking/kit/LQPourOutAccelerateSprite.h"

namespace sweetshop::drive {
namespace {

constexpr auto kTiltArrow = "uiall/zzgc_gj_zsjt.png";
constexpr auto kShakeArrow = "uiall/uiall_gj_jt_1.png";
constexpr auto kNextButton = "ui/ui_next_1.png";
constexpr auto kBowl = "cl_wan.png";
constexpr auto kEgg = "mudtorte/jl/cl_jdt.png";
constexpr auto kButter = "mudtorte/jl/cl_mf_2.png";
constexpr auto kSpoon = "mudtorte/jl/cl_jb.png";

constexpr double kFullTilt = -0.8;

Query container() {
  return {"a container", [](const Node& node) { return dynamic_cast<const LQPourOutAccelerateSprite*>(&node); }};
}

Condition arrowIsGone(Player& player, const char* arrow) {
  return player.gone(same(player.waitFor(arrow)).evenOutOfSight());
}

void dropIntoBowl(Player& player, const char* ingredient) {
  const Query item = same(player.waitFor(
      picture(ingredient).where([&](const Seen& seen) { return seen.className == "LQTouchableSprite"; })));
  player.repeatUntil(
      player.gone(item), [&] { player.drag(item, kBowl); }, std::string(ingredient) + " to drop");
}

}  // namespace

void pourByTilt(Player& player) { player.tiltUntil(kFullTilt, arrowIsGone(player, kTiltArrow)); }

void pourByTap(Player& player) { player.tapUntil(container(), arrowIsGone(player, kTiltArrow)); }

void shake(Player& player) { player.shakeUntil(arrowIsGone(player, kShakeArrow)); }

void turnDial(Player& player) {
  player.settle();
  player.circle(player.waitFor(ofClass("LQRotateSprite")), 24, 0.45F);
}

void dropEggAndButter(Player& player) {
  dropIntoBowl(player, kEgg);
  dropIntoBowl(player, kButter);
}

void stirUntilDone(Player& player) {
  const auto stir = [&] {
    player.down(kSpoon);
    // The finger holds the middle of the handle, and it is the spoon's hollow that must go round the bowl.
    const Seen spoon = player.waitFor(kSpoon);
    player.circle(player.waitFor(kBowl).centre() + spoon.centre() - spoon.at(0.2F, 0.2F), 40, 3, stepIsDone(player));
    player.up();
  };
  player.repeatUntil(stepIsDone(player), stir, "the stirring to work");
}

Condition stepIsDone(Player& player) {
  return player.seen(picture(kNextButton).where([](const Seen& seen) { return !seen.box.isEmpty(); }));
}

void goToNextStep(Player& player) {
  player.waitUntil(stepIsDone(player), "the step to be done");
  player.leaveBy(kNextButton);
}

}  // namespace sweetshop::drive
