/*
 * Stacks the mould's back, filling and front pictures on one point, and hands the bowl to
 * offerPouring with the callbacks that drive the step. When the pour begins, startPourOut animates
 * the mixture in the bowl and raises the filling in the mould at the same time. The later
 * callbacks put the mixture's resting picture back and then finish the step.
 */
#include "cooking/cream/CreamFillingMoldScene.h"

#include "cooking/cream/CreamChargingHandleScene.h"
#include "cooking/cream/CreamColdStorageScene.h"
#include "cooking/kit/Pouring.h"

namespace sweetshop {
namespace {

constexpr auto kBowl = "rosefrostcup/qd/qd_qd_1.png";
constexpr auto kMixture = "rosefrostcup/qd/qd_qd_2.png";
constexpr auto kBowlLining = "rosefrostcup/qd/qd_qd_3.png";
constexpr auto kMouldBack = "rosefrostcup/qd/qd_qd_7.png";
constexpr auto kMouldFront = "rosefrostcup/qd/qd_qd_8.png";
constexpr auto kFilling = "rosefrostcup/qd/qd_qd_9.png";
const std::vector<std::string> kPouringMixture{"rosefrostcup/qd/qd_qd_4.png", "rosefrostcup/qd/qd_qd_5.png"};

// From back to front, so the filling rises behind the mould's front and the bowl tips in between
// the two.
enum Depth { kBackDepth = 1, kFillingDepth, kBowlDepth, kFrontDepth };

}  // namespace

CreamFillingMoldScene::CreamFillingMoldScene()
    : CreamStep({.background = kKitchenWall,
                 .skipKey = 3,
                 .back = {.scene = &CreamChargingHandleScene::scene},
                 .next = {.scene = &CreamColdStorageScene::scene}}) {}

bool CreamFillingMoldScene::init() {
  if (!CreamStep::init()) return false;
  addCounter();
  const Vec2 mould = bottomLayer()->toLocal(at(0.5F, 0.2F));
  place(bottomLayer(), kMouldBack, {.points = mould, .z = kBackDepth});
  filling_ = place(bottomLayer(), kFilling, {.points = mould, .z = kFillingDepth, .opacity = 0});
  place(bottomLayer(), kMouldFront, {.points = mould, .z = kFrontDepth});

  // onPour and onPoured use mixture_, which is set further down, so neither may be called before
  // init is done.
  Sprite* bowl = offerPouring(*this, {.picture = kBowl,
                                      .placement = {.points = bottomLayer()->toLocal(at(0.82F, 0.5F)), .z = kBowlDepth},
                                      .pouringAngle = -40,
                                      .moveSeconds = 0.35F,
                                      .pourSeconds = 2.5F,
                                      .turnBackSeconds = 0.3F,
                                      .onReady = [this] { greet("tilt_dough_to_mold"); },
                                      .onPour = [this] { startPourOut(); },
                                      .onPoured = [this] { mixture_->setPicture(kMixture); },
                                      .onGone = [this] { finish(); }});
  place(bowl, kBowlLining, {.at = {0.51F, 0.5F}, .z = 1});
  mixture_ = place(bowl, kMixture, {.at = kCentre, .z = 1});
  return true;
}

void CreamFillingMoldScene::startPourOut() {
  mixture_->run(flicker(kPouringMixture, 0.2F, 5));
  // Fading in for 0.3 s and then rising for 2 s takes 2.3 s, so the filling comes to rest just
  // inside the 2.5 s of pourSeconds.
  filling_->run(sequence(fadeIn(0.3F), moveBy(2, filling_->at(0, 0.6F))));
}

}  // namespace sweetshop
