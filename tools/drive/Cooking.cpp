/*
 * Carries out the gestures of a cooking step through a Player and tells when each has worked. Most
 * follow one pattern: wait for the thing that asks for the gesture, hold on to that very thing,
 * and act until it is gone. A routine can call them in a fixed order, or use cook, which hands a
 * list of cues to answerUntil and lets the screen decide the order. Either way the next button
 * marks the end of the step.
 */
#include "drive/Cooking.h"

#include <algorithm>

#include "cooking/kit/LQPourOutAccelerateSprite.h"

namespace sweetshop::drive {
namespace {

constexpr auto kTiltArrow = "uiall/zzgc_gj_zsjt.png";
constexpr auto kShakeArrow = "uiall/uiall_gj_jt_1.png";
constexpr auto kNextButton = "ui/ui_next_1.png";
constexpr auto kBowl = "cl_wan.png";
constexpr auto kEgg = "mudtorte/jl/cl_jdt.png";
constexpr auto kEggClosedOrOpen = "mudtorte/jl/cl_jd?.png";
constexpr auto kButter = "mudtorte/jl/cl_mf_2.png";
constexpr auto kSpoon = "mudtorte/jl/cl_jb.png";
// They blink.
const Query kDialArrows = picture("plumwafer/kx/kx_xzts.png") | picture("uiall/kx_jt.png");

constexpr double kFullTilt = -0.8;

Query container() {
  return {"a container", [](const Node& node) { return dynamic_cast<const LQPourOutAccelerateSprite*>(&node); }};
}

// Waits for the arrow before it returns, so a gesture that takes this condition as an argument
// cannot begin early. The condition follows that one arrow, not any other with its picture.
Condition arrowIsGone(Player& player, const char* arrow) {
  return player.gone(same(player.waitFor(arrow)).evenOutOfSight());
}

void dropIntoBowl(Player& player, const char* ingredient) {
  const Query item = same(player.waitFor(draggable(ingredient)));
  player.repeatUntil(
      player.gone(item), [&] { player.drag(item, kBowl); }, std::string(ingredient) + " to drop");
}

void stirOnce(Player& player) {
  player.down(kSpoon);
  // The finger holds the middle of the handle, and it is the spoon's hollow that must go round the bowl.
  const Seen spoon = player.waitFor(kSpoon);
  // The finger's offset from the hollow is added to the bowl's centre: with the hollow 30 left of
  // and 30 below the spoon's middle, the finger circles a point 30 right of and 30 above the
  // bowl's middle.
  player.circle(player.waitFor(kBowl).centre() + spoon.centre() - spoon.at(0.2F, 0.2F), 40, 3, stepIsDone(player));
  player.up();
}

// The one under the arrow, which stands at its middle.
Query containerUnder(Player& player, const Seen& arrow) {
  std::vector<Seen> all = player.findAll(container());
  // With nothing to compare, min_element would give the end, which must not be dereferenced; the
  // caller gets the general query instead.
  if (all.empty()) return container();
  return same(
      *std::ranges::min_element(all, {}, [&](const Seen& each) { return distance(each.centre(), arrow.centre()); }));
}

}  // namespace

Query draggable(const Query& query) {
  return query.where([](const Seen& seen) { return seen.className == "LQTouchableSprite"; });
}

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
  player.repeatUntil(
      stepIsDone(player), [&] { stirOnce(player); }, "the stirring to work");
}

Condition stepIsDone(Player& player) {
  return player.seen(picture(kNextButton).where([](const Seen& seen) { return !seen.box.isEmpty(); }));
}

void goToNextStep(Player& player) {
  player.waitUntil(stepIsDone(player), "the step to be done");
  player.leaveBy(kNextButton);
}

void answerUntil(Player& player, const std::vector<Cue>& cues, const Condition& done, const std::string& what) {
  const auto firstInSight = [&]() -> std::optional<std::pair<const Cue*, Seen>> {
    for (const Cue& cue : cues) {
      if (std::optional<Seen> sign = player.find(cue.sign)) return std::pair(&cue, std::move(*sign));
    }
    return std::nullopt;
  };
  for (;;) {
    player.waitUntil([&] { return done() || firstInSight(); }, what);
    // Looked at before the cues, so a sign still in sight is not answered once the step is done.
    if (done()) return;
    // Searched again, since the wait tells only that something held, not which cue it was.
    if (const auto cue = firstInSight()) cue->first->answer(player, cue->second);
  }
}

void cook(Player& player, const std::vector<Cue>& own) {
  bool byTilt = true;
  const auto pour = [&byTilt](Player& player, const Seen& arrow) {
    const Condition poured = player.gone(same(arrow).evenOutOfSight());
    // exchange returns the old value and stores the opposite: the first arrow finds true and is
    // tilted, the second finds false and is tapped, the third is tilted again.
    if (std::exchange(byTilt, !byTilt)) return player.tiltUntil(kFullTilt, poured);
    player.tapUntil(containerUnder(player, arrow), poured);
  };
  std::vector<Cue> cues{
      {kTiltArrow, pour},
      {kShakeArrow,
       [](Player& player, const Seen& arrow) { player.shakeUntil(player.gone(same(arrow).evenOutOfSight())); }},
      {draggable(kEggClosedOrOpen), [](Player& player, const Seen& egg) { player.drag(same(egg), kBowl); }},
      {draggable(kButter), [](Player& player, const Seen& butter) { player.drag(same(butter), kBowl); }},
      {kDialArrows, [](Player& player, const Seen&) { turnDial(player); }},
      {draggable(kSpoon), [](Player& player, const Seen&) { stirOnce(player); }},
  };
  // Earlier cues win, so one of the step's own is answered only while no kitchen cue is in sight.
  cues.insert(cues.end(), own.begin(), own.end());
  answerUntil(player, cues, stepIsDone(player), "the step to be done");
  player.leaveBy(kNextButton);
}

}  // namespace sweetshop::drive
