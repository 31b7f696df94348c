/*
 * Pours the batter from a bowl into a mould built from a back and a front picture. The batter is a
 * transparent child of the mould until the pour begins, then it fades in and rises. When the bowl
 * has gone, the next step is offered.
 */
#include "cooking/chocolate/ChocolatePourChocolateMixtureScene.h"

#include "cooking/chocolate/ChocolateBakeChocolateMixtureScene.h"
#include "cooking/chocolate/ChocolateMakeMixtureScene.h"
#include "cooking/kit/Pouring.h"

namespace sweetshop {
namespace {

constexpr auto kMould = "mudtorte/qd/qd_qd_1.png";
constexpr auto kMouldFront = "mudtorte/qd/qd_qd_2.png";
constexpr auto kBatter = "mudtorte/qd/qd_qd_3.png";
constexpr auto kBowl = "mudtorte/qd/qd_qd_4.png";
constexpr auto kPouringBowl = "mudtorte/qd/qd_qd_5.png";
const std::vector<std::string> kBatterStream{"mudtorte/qd/qd_qd_6.png", "mudtorte/qd/qd_qd_7.png"};

}  // namespace

ChocolatePourChocolateMixtureScene::ChocolatePourChocolateMixtureScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 1,
                 .back = afterAPause(&ChocolateMakeMixtureScene::scene),
                 .next = afterAPause(&ChocolateBakeChocolateMixtureScene::scene)}) {}

bool ChocolatePourChocolateMixtureScene::init() {
  if (!StepScene::init()) return false;
  const Sprite* counter = addCounter();
  // The mould is at depth 2, the bowl at 3 and the mould's front at 4, so the bowl is drawn
  // between the two halves.
  Sprite* mould = place(bottomLayer(), kMould, {.at = kBottomCentre, .points = counter->at(0, 0.5F), .z = 2});
  // The front stands on its bottom edge, half a mould height below the mould's position: for a
  // mould 100 high at 300, that is 250. This lines up the two lower edges.
  place(bottomLayer(), kMouldFront,
        {.points = mould->position() - mould->at(0, 0.5F), .anchor = kBottomCentre, .z = 4});
  // As a child of the mould, the batter is placed and moved in the mould's own coordinates. In a
  // mould 100 high it climbs from 40 to 60.
  Sprite* batter = place(mould, kBatter, {.at = {0.5F, 0.4F}, .opacity = 0});

  offerPouring(*this,
               {.picture = kBowl,
                .pouringPicture = kPouringBowl,
                .placement = {.at = {0.6F, 0}, .points = counter->at(0, 1), .z = 3},
                .pouringAngle = -80,
                .stream = {.frames = kBatterStream,
                           .placement = {.at = {0.12F, 0.82F}, .anchor = kTopLeft, .rotation = 90},
                           .fadeInSeconds = 0.5F},
                .sound = kPourSound,
                .onReady = [this] { showHint(kPourHint); },
                .onPour = [batter, mould] { batter->run(spawn(fadeIn(1), moveTo(2.3F, mould->at(0.5F, 0.6F)))); },
                .onGone = [this] { showNextItem(); }});
  return true;
}

}  // namespace sweetshop
