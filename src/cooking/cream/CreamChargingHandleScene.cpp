/*
 * Mixes the batter through a chain of callbacks: each offering method puts an ingredient or a tool
 * on the screen and passes the next offering method along, to run when it is done with. What has
 * been poured or dropped becomes a child of `bowl_` and so moves with it. `startMixing` uses
 * `sugar_`, `cream_`, `juice_` and `yolks_` without a check, so the stages that set them must all
 * have run before the stick is offered. From then on `swirling_` holds the animated parts, which
 * run only while the stick is in the bowl, and the end of one of those animations finishes the
 * step.
 */
#include "cooking/cream/CreamChargingHandleScene.h"

#include <array>

#include "cooking/cream/CreamFillingMoldScene.h"
#include "cooking/cream/CreamMakeStrawberryJuicerScene.h"
#include "cooking/kit/MicroWaveSwitchSptrite.h"
#include "cooking/kit/Pouring.h"

namespace sweetshop {
namespace {

constexpr auto kMixer = "rosefrostcup/yl/yl_gz.png";
constexpr auto kDial = "uiall/uiall_and.png";
constexpr auto kKnob = "uiall/uiall_and_1.png";
constexpr auto kCreamInBowl = "rosefrostcup/yl/yl_ny.png";
constexpr auto kJuiceInBowl = "rosefrostcup/yl/yl_cmz.png";
constexpr auto kShaker = "rosefrostcup/yl/yl_tf_1.png";
constexpr auto kSugarInBowl = "rosefrostcup/yl/yl_tf_5.png";
constexpr auto kEgg = "rosefrostcup/yl/yl_egg_1.png";
constexpr auto kLeftShell = "rosefrostcup/yl/yl_egg_2.png";
constexpr auto kRightShell = "rosefrostcup/yl/yl_egg_3.png";
constexpr auto kYolk = "rosefrostcup/yl/yl_egg_6.png";
constexpr auto kStick = "rosefrostcup/yl/yl_jb.png";
constexpr auto kStirArrows = "uiall/tool_gj_zsjt_2.png";
constexpr auto kStreakyMixture = "rosefrostcup/yl/yl_yt_1.png";
constexpr auto kSmoothMixture = "rosefrostcup/yl/yl_yt_2.png";
const std::vector<std::string> kSprinkle{"rosefrostcup/yl/yl_tf_3.png", "rosefrostcup/yl/yl_tf_4.png"};

// It serves the juice, the sugar and the vanilla.
constexpr auto kAddItHint = "tilt_juice";

// One above the bowl, which has depth 1 in the same layer, so that tools and eggs pass in front of
// it.
constexpr int kUtensilDepth = 2;
constexpr float kMoveSeconds = 0.35F;
constexpr float kFrameSeconds = 0.2F;
constexpr float kFillSeconds = 1.5F;
constexpr float kBowlMoveSeconds = 0.3F;
constexpr Vec2 kBowlHome = kSizeDevice.at(0.5F, 0.3F);
constexpr float kReach = 0.45F;  // In widths of the bowl.

// It is the stick's lower end that must be in the bowl: this share of the height at which it is held.
constexpr float kStickEndHeight = 0.7F;
constexpr float kDialTurn = 100;

// In fractions of the bowl.
constexpr Vec2 kHollow{0.5F, 0.63F};
constexpr Vec2 kDialPlace{0.5F, 0.2F};
// One place for each egg that `offerEggs` lays out. `dropYolk` looks them up with `at`, so a
// fourth egg would need a fourth place here.
constexpr std::array<Vec2, 3> kYolkPlaces{{{0.6F, 0.67F}, {0.5F, 0.65F}, {0.3F, 0.6F}}};

// Its pictures are numbered: 1 waiting, 2 pouring, 3 and 4 the stream.
struct Bottle {
  const char* pictures;
  // When false, picture 2 is not asked for, as with the vanilla.
  bool changesWhilePouring;
  float y;
  float pouringAngle;
  Vec2 spout;
  Vec2 streamAnchor;
  int streamCycles;
};

constexpr Bottle kCream{"rosefrostcup/yl/yl_ny_%d.png", true, 0.75F, -80, {0.12F, 0.62F}, {0.98F, 0.98F}, 4};
constexpr Bottle kJuice{"rosefrostcup/yl/yl_cmz_%d.png", true, 0.7F, -110, {0.16F, 0.9F}, {0.98F, 0.98F}, 4};
constexpr Bottle kMilk{"rosefrostcup/yl/yl_milk_%d.png", true, 0.7F, -110, {0.35F, 0.86F}, kTopRight, 5};
constexpr Bottle kVanilla{"rosefrostcup/yl/yl_xcj_%d.png", false, 0.7F, -110, {0.3F, 0.84F}, kTopRight, 5};

// Turns a bottle's figures into a pouring. The stream is rotated by the opposite of the pouring
// angle: juice poured at -110 gets a stream at 110, and the two add up to zero. `onPour` may be
// empty, as it is for milk and vanilla, which add no picture to the bowl.
Pouring pouringOf(const Bottle& bottle, Callback onPour, Callback onGone) {
  const auto picture = [&](int number) { return format(bottle.pictures, number); };
  return {.picture = picture(1),
          .pouringPicture = bottle.changesWhilePouring ? picture(2) : "",
          .placement = {.at = {0.7F, bottle.y}, .z = kUtensilDepth},
          .uprightAngle = -30,
          .pouringAngle = bottle.pouringAngle,
          .moveSeconds = kMoveSeconds,
          .stream = {.frames = {picture(3), picture(4)},
                     .placement =
                         {.at = bottle.spout, .anchor = bottle.streamAnchor, .z = 2, .rotation = -bottle.pouringAngle},
                     .frameSeconds = kFrameSeconds,
                     .cycles = bottle.streamCycles},
          .exit = Pouring::Exit::kVanish,
          .onPour = std::move(onPour),
          .onGone = std::move(onGone)};
}

// 720 degrees are two whole turns, so a part ends at the angle at which it began.
ActionPtr twoTurns(float seconds) { return rotateBy(seconds, 720); }

}  // namespace

CreamChargingHandleScene::CreamChargingHandleScene()
    : CreamStep({.background = kTablecloth,
                 .skipKey = 2,
                 .back = {.scene = &CreamMakeStrawberryJuicerScene::scene},
                 .next = {.scene = &CreamFillingMoldScene::scene}}) {}

bool CreamChargingHandleScene::init() {
  if (!CreamStep::init()) return false;
  bowl_ = place(bottomLayer(), kMixer, {.points = kBowlHome, .z = 1});
  // Only a picture for now. `offerDial` replaces it with the switch that can be turned, at the
  // same place and depth.
  idleDial_ = place(bowl_, kDial, {.at = kDialPlace, .z = 2});
  place(idleDial_, kKnob, {.at = kCentre});
  lowerSideButtons();
  offerCream();
  return true;
}

// The caller must fade the picture in, or it stays unseen. Depths in the bowl run from the cream
// at 1, through the sugar and both mixtures at 2 and the juice at 3, to the yolks at 4.
Sprite* CreamChargingHandleScene::addToBowl(std::string_view picture, int z) {
  return place(bowl_, picture, {.at = kHollow, .z = z, .opacity = 0});
}

// The point must be in the coordinates of the bottom layer, as the bowl's position is. With a bowl
// 400 wide, anything up to 180 from its position counts.
bool CreamChargingHandleScene::isInReach(Vec2 point) const {
  return distance(point, bowl_->position()) <= kReach * bowl_->width();
}

void CreamChargingHandleScene::offerCream() {
  greet("tilt_cream");
  // Added before the pouring begins, so that the callback has only to fade it in.
  cream_ = addToBowl(kCreamInBowl, 1);
  const auto fill = [this] { cream_->run(fadeIn(kFillSeconds)); };
  offerPouring(*this, pouringOf(kCream, fill, [this] { offerJuice(); }));
}

void CreamChargingHandleScene::offerJuice() {
  say(kAddItHint);
  juice_ = addToBowl(kJuiceInBowl, 3);
  const auto fill = [this] { juice_->run(fadeIn(kFillSeconds)); };
  offerPouring(*this, pouringOf(kJuice, fill, [this] { offerSugar(); }));
}

void CreamChargingHandleScene::offerSugar() {
  say(kAddItHint);
  auto* shaker = place(bottomLayer(), LQShakeAccelerateSprite::spriteWithFileName(kShaker),
                       {.at = {0.5F, 0.7F}, .z = kUtensilDepth, .rotation = 180});
  shaker->setDelegate({.startOrResumeShakeOutFlour = [this, shaker] { sprinkle(shaker); }});
  // Shaking counts only once the shaker has arrived and `awaitPlayer` has run.
  shaker->setInputEnabled(false);
  const auto awaitPlayer = [shaker] {
    shaker->setInputEnabled(true);
    shaker->startAccelerateTipAction();
  };
  moveIn(shaker, awaitPlayer, kMoveSeconds);
}

// One shake is enough.
void CreamChargingHandleScene::sprinkle(LQShakeAccelerateSprite* shaker) {
  // A second run of `sprinkle` would lay the sugar twice and offer the eggs twice, and there are
  // only three places for yolks.
  shaker->setInputEnabled(false);
  shaker->stopAccelerateTipAction();
  hideHint();
  const auto rattle = [this] { loops().playOnce(kSprinkleSound); };
  rattle();
  // With the call above, the sound starts three times: at once, after half a second and after a
  // second.
  run(repeat(2, after(0.5F, rattle)));

  const auto putAway = [this, shaker] {
    sugar_ = place(bowl_, kSugarInBowl, {.at = kCentre, .z = 2});
    shaker->run(sequence(moveOut(shaker, kMoveSeconds), removeSelf(), call([this] { offerEggs(); })));
  };
  // A child of the shaker, which is itself turned by 180 degrees, so its own 180 brings it upright
  // again. The sugar appears in the bowl when the flicker ends, and the eggs follow once the
  // shaker has moved out.
  place(shaker, kSprinkle.front(), {.at = {0.52F, 0.9F}, .anchor = kTopCentre, .rotation = 180})
      ->run(sequence(flicker(kSprinkle, kFrameSeconds, 4), call(putAway), removeSelf()));
}

void CreamChargingHandleScene::offerEggs() {
  say("move_eggs_to_pan");
  for (const float x : {0.2F, 0.5F, 0.8F}) {
    auto* egg = LQTouchableSprite::spriteWithFileName(kEgg);
    // Each egg starts at least a screen's width to the right of its place: the one bound for 0.2
    // begins beyond 1.2. It can't be touched until it has slid in.
    place(bottomLayer(), egg, {.at = {1 + x, 0.75F}, .points = egg->at(1, 0), .z = kUtensilDepth, .scale = 0.8F});
    const auto crackOverBowl = [this, egg] {
      if (isInReach(egg->position())) crack(egg);
    };
    egg->setDelegate({.didStartMovingSprite = [this, egg] { holdOnly(egg); }, .didMoveSprite = crackOverBowl});
    egg->setTouchEnabled(false);
    egg->run(sequence(moveTo(kMoveSeconds, kSizeDevice.at(x, 0.75F)), call([egg] { egg->setTouchEnabled(true); })));
    eggs_.emplace_back(egg);
  }
}

// Lets one egg move at a time. The others stay locked until a yolk has landed, so an egg put down
// away from the bowl is still the only one that can be picked up.
void CreamChargingHandleScene::holdOnly(const LQTouchableSprite* egg) {
  for (LQTouchableSprite* other : eggs_) {
    if (other != egg) other->setTouchEnabled(false);
  }
}

void CreamChargingHandleScene::crack(LQTouchableSprite* egg) {
  // `side` is -1 for the left shell and 1 for the right, and mirrors everything. The left shell's
  // right edge lies 0.2 of the egg's width right of its centre, the right shell's left edge as far
  // to the left, so the halves overlap before they drift apart.
  const auto addShell = [this, egg](const char* picture, Vec2 hinge, float side) {
    Sprite* shell = place(bottomLayer(), picture,
                          {.points = egg->position() - egg->at(0.2F * side, 0), .anchor = hinge, .z = kUtensilDepth});
    shell->run(sequence(spawn(moveBy(0.5F, {20 * side, 20}), rotateBy(0.5F, -30 * side)), fadeOut(0.3F), removeSelf()));
    return shell;
  };
  addShell(kLeftShell, kCentreRight, -1);
  Sprite* shell = addShell(kRightShell, kCentreLeft, 1);
  // Waits on the shell, not on the egg, which is removed just below. The shell is still moving
  // after 0.2 seconds, and the yolk starts from where it has got to by then.
  shell->run(after(0.2F, [this, shell] { dropYolk(shell->position() - Vec2{10, 10}); }));

  egg->removeFromParent();
  // `onYolkLanded` takes an empty `eggs_` to mean that the last egg has been cracked.
  std::erase(eggs_, egg);
}

void CreamChargingHandleScene::dropYolk(Vec2 from) {
  Sprite* yolk = place(bowl_, kYolk, {.points = from, .z = 4, .scale = 0});
  // The number of yolks dropped so far is the index, so the new one may be added to `yolks_` only
  // afterwards. The first lands at {0.6, 0.67}; were it counted already, the third would ask for a
  // fourth place.
  const Vec2 landing = bowl_->size().at(kYolkPlaces.at(yolks_.size()));
  yolk->run(sequence(spawn(scaleTo(0.5F, 1), moveTo(0.5F, landing), fadeIn(0.3F)), call([this] { onYolkLanded(); })));
  yolks_.push_back(yolk);
}

void CreamChargingHandleScene::onYolkLanded() {
  for (LQTouchableSprite* egg : eggs_) egg->setTouchEnabled(true);
  if (eggs_.empty()) offerMilk();
}

void CreamChargingHandleScene::offerMilk() {
  say(kPourHint);
  Pouring milk = pouringOf(kMilk, {}, [this] { offerVanilla(); });
  milk.sound = kPourSound;
  offerPouring(*this, std::move(milk));
}

void CreamChargingHandleScene::offerVanilla() {
  say(kAddItHint);
  // The bowl is raised for the dial only. `lowerBowl` brings it home before the stick is offered.
  const auto raiseBowl = [this] {
    bowl_->run(sequence(moveTo(kBowlMoveSeconds, kSizeDevice.at(0.5F, 0.55F)), call([this] { offerDial(); })));
  };
  offerPouring(*this, pouringOf(kVanilla, {}, raiseBowl));
}

void CreamChargingHandleScene::offerDial() {
  say("move_micro_wave");
  discard(idleDial_);
  const auto lowerBowl = [this] {
    hideHint();
    bowl_->run(sequence(moveTo(kBowlMoveSeconds, kBowlHome), call([this] { offerStick(); })));
  };
  place(bowl_, MicroWaveSwitchSptrite::stoveSwitch(kDialTurn), {.at = kDialPlace, .z = 2})
      ->setDelegate({.didStartRunning = lowerBowl});
}

void CreamChargingHandleScene::offerStick() {
  stick_ =
      place(bottomLayer(), LQTouchableSprite::spriteWithFileName(kStick), {.at = {0.7F, 0.7F}, .z = kUtensilDepth});
  stick_->setDelegate({.didMoveSprite = [this] { stir(); }, .didEndMovingSprite = [this] { setMixing(false); }});
  stick_->setTouchEnabled(false);
  const auto awaitPlayer = [this] {
    stick_->setTouchEnabled(true);
    // Above the juice and the yolks, which would hide them.
    stirArrows_ = place(bowl_, kStirArrows, {.at = {0.5F, 0.6F}, .z = 5});
    stirArrows_->run(forever(sequence(rotateBy(0.5F, 40), rotateBy(0.5F, -40))));
    say("move_stir_stick");
  };
  moveIn(stick_, awaitPlayer, kMoveSeconds);
}

void CreamChargingHandleScene::stir() {
  // A stick held at a height of 600 is tested at 420.
  const bool inBowl = isInReach({stick_->x(), kStickEndHeight * stick_->y()});
  // Nothing is ever taken out of `swirling_`, so the mixing starts only once, however often the
  // stick leaves the bowl and returns.
  if (inBowl && swirling_.empty()) startMixing();
  setMixing(inBowl);
}

// Starts all the animations together. Their times count stirring only, since `setMixing` pauses
// them: sugar, cream, yolks and juice are gone after 3 seconds, while the streaky mixture shows
// fully after 2 and begins to fade after 2.5.
void CreamChargingHandleScene::startMixing() {
  discard(stirArrows_);
  const auto swirl = [this](Sprite* part, ActionPtr motion) { swirling_.emplace_back(part)->run(std::move(motion)); };
  for (Sprite* part : {sugar_, cream_}) swirl(part, sequence(twoTurns(2.5F), fadeOut(0.5F)));
  for (Sprite* yolk : yolks_) swirl(yolk, spawn(twoTurns(3), fadeOut(1.5F)));
  swirl(juice_, spawn(twoTurns(3), fadeOut(2)));
  swirl(addToBowl(kStreakyMixture, 2), sequence(spawn(twoTurns(2.5F), fadeIn(2)), fadeOut(3.5F)));

  const auto endMixing = [this] {
    loops().stop(kStirSound);
    // Otherwise a further move of the stick would start the stirring sound again.
    stick_->setTouchEnabled(false);
    finish();
  };
  // This sequence decides when the step is over: 1.5 seconds of delay and 2.5 of turning make 4
  // seconds of stirring. It has to be in `swirling_` like the others, or the step would end
  // without the player's help.
  swirl(addToBowl(kSmoothMixture, 2), sequence(delay(1.5F), spawn(twoTurns(2.5F), fadeIn(2.5F)), call(endMixing)));
}

void CreamChargingHandleScene::setMixing(bool mixing) {
  for (Sprite* part : swirling_) part->setPaused(!mixing);
  if (mixing) {
    loops().play(kStirSound);
  } else {
    loops().pause(kStirSound);
  }
}

}  // namespace sweetshop
