/*
 * Plays one timed run of the juicer from a single tap on the switch. init lays out the fruit,
 * pulp, blades, stream and glass as children of the juicer; the tap then starts their animations,
 * two looping sounds and the filling of the glass together. The run lasts kRunSeconds, after which
 * switchOff silences the sounds and hides the pulp, and finish closes the step half a second
 * later.
 */
#include "cooking/cream/CreamMakeStrawberryJuicerScene.h"

#include "cooking/cream/CreamChargingHandleScene.h"
#include "cooking/cream/CreamCutStrawberryScene.h"
#include "cooking/kit/Utensils.h"

namespace sweetshop {
namespace {

constexpr auto kJuicer = "rosefrostcup/make/make_gj_1.png";
constexpr auto kNozzle = "rosefrostcup/make/make_gj_2.png";
constexpr auto kSwitchAtRest = "rosefrostcup/make/make_on.png";
constexpr auto kSwitchPressed = "rosefrostcup/make/make_off.png";
constexpr auto kJuice = "rosefrostcup/make/make_bzyl_4.png";
constexpr auto kGlass = "rosefrostcup/make/make_bzyl_5.png";
constexpr auto kGlassMask = "rosefrostcup/make/make_mask.png";
constexpr auto kMotorSound = "sound/icemaker.mp3";

const std::vector<std::string> kFruit{"rosefrostcup/make/make_cm_1.png", "rosefrostcup/make/make_cm_2.png"};
const std::vector<std::string> kPulp{"rosefrostcup/make/make_cm_3.png", "rosefrostcup/make/make_cm_4.png"};
const std::vector<std::string> kBlades{"rosefrostcup/make/make_gj_3.png", "rosefrostcup/make/make_gj_4.png",
                                       "rosefrostcup/make/make_gj_5.png"};
const std::vector<std::string> kStream{"rosefrostcup/make/make_bzyl_1.png", "rosefrostcup/make/make_bzyl_2.png",
                                       "rosefrostcup/make/make_bzyl_3.png"};

constexpr float kRunSeconds = 6;
constexpr float kFrameSeconds = 0.25F;
constexpr Vec2 kGlassPlace{0.5F, 0.25F};

}  // namespace

CreamMakeStrawberryJuicerScene::CreamMakeStrawberryJuicerScene()
    : CreamStep({.background = kTablecloth,
                 .skipKey = 1,
                 .back = {.scene = &CreamCutStrawberryScene::scene, .sound = {}},
                 .next = afterTheGuide(&CreamChargingHandleScene::scene, 0.5F),
                 .skip = WayOut{.scene = &CreamChargingHandleScene::scene}}) {}

bool CreamMakeStrawberryJuicerScene::init() {
  if (!CreamStep::init()) return false;
  greet("Please turn on the juicer.");

  Sprite* juicer = place(bottomLayer(), kJuicer, {.at = kCentre, .z = 5});
  pulp_ = place(juicer, kPulp.front(), {.at = {0.5F, 0.63F}, .z = -3, .opacity = 0});
  fruit_ = place(juicer, kFruit.front(), {.at = {0.5F, 0.635F}, .z = -2});
  blades_ = place(juicer, kBlades.front(), {.at = {0.5F, 0.54F}, .z = -1});
  stream_ = place(juicer, kStream.front(), {.at = {0.495F, 0.5F}, .anchor = kTopCentre, .z = 1, .opacity = 0});
  place(juicer, kNozzle, {.at = {0.5F, 0.44F}, .z = 2});
  place(juicer, kGlass, {.at = kGlassPlace, .z = 2});
  juice_ = place(juicer, FillingSprite::create(kJuice, kGlassMask, FillingSprite::FillingDirection::kFill, kRunSeconds),
                 {.at = kGlassPlace, .z = 4});

  // The disabled picture is the pressed one, so the switch looks held down while the juicer runs.
  switch_ = MenuItem::create(
      {.normal = kSwitchAtRest, .selected = kSwitchPressed, .disabled = kSwitchPressed, .onTap = [this] {
         switchButtonMenuCallFunc();
       }});
  place(juicer, Menu::create({switch_}), {.at = kCentre, .z = 3});
  return true;
}

void CreamMakeStrawberryJuicerScene::switchButtonMenuCallFunc() {
  hideHint();
  loops().play(kMotorSound);
  loops().play(kPourSound);
  // Without this, a second tap would start the animations and the closing timer again on top of
  // those already running.
  switch_->setEnabled(false);
  juice_->start();

  constexpr float kHalfTheRun = kRunSeconds / 2;
  fruit_->run(spawn(flicker(kFruit, kFrameSeconds, 6), fadeOut(kHalfTheRun)));
  // An endless loop can't be a part of the sequence below, which waits for each part to end, so it
  // runs beside it as an action of its own.
  pulp_->run(forever(animate(kPulp, kFrameSeconds)));
  // For 3 s the pulp fades in while the fruit fades out, then for 3 s it sinks and shrinks:
  // together the 6 s of the run.
  pulp_->run(
      sequence(fadeIn(kHalfTheRun), spawn(moveBy(kHalfTheRun, kSizeDevice.at(0, -0.2F)), scaleTo(kHalfTheRun, 0.8F))));
  blades_->run(flicker(kBlades, 0.03F, 60));
  // The fade-out begins at 6 s, along with switchOff, and ends at 6.5 s, when finish is due.
  stream_->run(spawn(fadeIn(1), flicker(kStream, kFrameSeconds, 12), sequence(delay(kRunSeconds), fadeOut(0.5F))));
  run(sequence(after(kRunSeconds, [this] { switchOff(); }), after(0.5F, [this] { finish(); })));
}

void CreamMakeStrawberryJuicerScene::switchOff() {
  loops().stop(kMotorSound);
  loops().stop(kPourSound);
  pulp_->setVisible(false);
  // The switch stays disabled, so its disabled picture is the one to change for it to look at
  // rest.
  switch_->setPicture(ControlState::kDisabled, kSwitchAtRest);
}

}  // namespace sweetshop
