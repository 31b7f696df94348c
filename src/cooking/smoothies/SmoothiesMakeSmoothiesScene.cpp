/*
 * Fills the cup with the ordered flavour when the machine's button is pressed. The fill waits
 * behind the cup at zero opacity and the stream waits hidden; runMachine then runs both side by
 * side. The end of the stream, not of the fill, stops the sound and calls showNextItem.
 */
#include "cooking/smoothies/SmoothiesMakeSmoothiesScene.h"

#include "cooking/kit/Utensils.h"
#include "cooking/smoothies/HintDismissButton.h"
#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesDaubButterScene.h"
#include "cooking/smoothies/SmoothiesPourIceAndMilkScene.h"
#include "game/state/GameSharedService.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kMachine = "smoothies/bsj/bsj_bsj_1.png";
constexpr auto kButton = "smoothies/bsj/bsj_bsj_2.png";
constexpr auto kButtonPressed = "smoothies/bsj/bsj_bsj_3.png";
constexpr auto kStream = "smoothies/bsj/bsj_%s_%d.png";
constexpr auto kMachineSound = "sound/icemaker.mp3";

// Green tea, strawberry, chocolate and vanilla.
constexpr std::array kFlavourWords{"mc", "cm", "qkl", "xc"};

// Variants count from 1 and flavours from 0. Variant 2 gives flavour 1, the word "cm" and the
// first frame bsj_cm_1.png; a variant outside 1 to 4 makes the at in streamFrame throw.
int flavour() { return order().variant - 1; }

std::string streamFrame(int number) {
  return format(kStream, kFlavourWords.at(static_cast<size_t>(flavour())), number);
}

}  // namespace

SmoothiesMakeSmoothiesScene::SmoothiesMakeSmoothiesScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 1,
                 .back = afterAPause(&SmoothiesPourIceAndMilkScene::scene),
                 .next = afterAPause(&SmoothiesDaubButterScene::scene)}) {}

bool SmoothiesMakeSmoothiesScene::init() {
  if (!StepScene::init()) return false;
  addCounter(kSmoothieCounterSunk);
  Sprite* cup = place(bottomLayer(), kPlainCup, {.at = {0.5F, 0.27F}, .points = {0, -50}, .z = 3});
  fill_ = place(cup, smoothieFlavourImageOf(flavour()), {.at = {0.5F, 0.86F}, .z = -1, .opacity = 0});

  // The machine shares the cup's layer, so that its stream reaches the cup in a tall window too.
  stream_ = place(bottomLayer(), streamFrame(1),
                  {.at = kBottomCentre, .points = fill_->at(0, 1.3F), .z = 2, .visible = false});
  // Heights here are measured in cups from the bottom of the layer, which keeps machine, button
  // and stream in line with the cup.
  place(bottomLayer(), kMachine, {.at = kBottomCentre, .points = cup->at(0, 1.08F), .anchor = kBottomCentre, .z = 4});
  MenuItem* button =
      MenuItem::create({.normal = kButton, .selected = kButtonPressed, .onTap = [this] { runMachine(); }});
  place(bottomLayer(), Menu::create({button}), {.at = kBottomCentre, .points = cup->at(0, 1.35F), .z = 5});

  showHint("turn_on", kCentre);
  HintDismissButton::addTo(*this);
  return true;
}

void SmoothiesMakeSmoothiesScene::runMachine() {
  playSubButtonSound();
  loops().play(kMachineSound);
  const auto finish = [this] {
    loops().stop(kMachineSound);
    showNextItem();
  };
  // Two frames of 0.3 seconds, five times over, make 3 seconds. The fill takes 4, so it is still
  // fading in when showNextItem is called.
  stream_->run(sequence(showSelf(), flicker({streamFrame(1), streamFrame(2)}, 0.3F, 5), hideSelf(), call(finish)));
  // A fade from an earlier press is dropped, so that only one works on the fill.
  fill_->stopAllActions();
  fill_->run(fadeIn(4));
}

}  // namespace sweetshop
