/*
 * Shows a still picture of the freezer and runs a timer that needs no touch. `init` schedules
 * `tick`, which counts down, redraws the digits and, at zero, stops itself and finishes the step.
 */
#include "cooking/cream/CreamColdStorageScene.h"

#include "cooking/cream/CreamFillingCreamScene.h"
#include "cooking/cream/CreamFillingMoldScene.h"

namespace sweetshop {
namespace {

constexpr auto kPantry = "rosefrostcup/ld/ld_bg.png";
constexpr auto kFreezer = "rosefrostcup/ld/ld_bxm.png";
constexpr auto kTub = "rosefrostcup/ld/ld_wan.png";
constexpr auto kTimerPanel = "rosefrostcup/ld/bx_djz_1.png";
constexpr auto kDigits = "rosefrostcup/ld/bx_djz_%d.png";
constexpr int kNumberOfZero = 2;

constexpr auto kTick = "tick";
constexpr float kTickSeconds = 0.1F;

}  // namespace

CreamColdStorageScene::CreamColdStorageScene()
    : CreamStep({.background = kPantry,
                 .skipKey = 4,
                 .back = {.scene = &CreamFillingMoldScene::scene, .sound = {}},
                 .next = {.scene = &CreamFillingCreamScene::scene, .sound = "sound/main_button.mp3"}}) {}

bool CreamColdStorageScene::init() {
  if (!CreamStep::init()) return false;
  greet("Please wait...");
  place(bottomLayer(), kFreezer, {.at = {0.5F, 0.45F}, .z = 1});
  place(bottomLayer(), kTimerPanel, {.at = {0.5F, 0.66F}, .z = 2});
  place(bottomLayer(), kTub, {.at = {0.5F, 0.39F}, .z = 3});
  digits_ = place(bottomLayer(), LQImageLabelSprite::node(), {.at = {0.443F, 0.63F}, .z = 3});
  digits_->mapDigits(kDigits, kNumberOfZero);
  schedule(kTick, kTickSeconds, [this] { tick(); });
  return true;
}

void CreamColdStorageScene::tick() {
  // Counts before it shows: from 31, the first tick displays 30. Zero comes with the 31st tick,
  // about 3.1 seconds after the start at 0.1 seconds a tick.
  digits_->setTextWithSpace(std::to_string(--countDown_), 0);
  if (countDown_ <= 9) digits_->setX(0.48F * kSizeDevice.width);  // One digit, in the middle of the panel.
  if (countDown_ > 0) return;
  // Without this the next tick would show -1 and finish the step a second time.
  unschedule(kTick);
  finish("OK");
}

}  // namespace sweetshop
