/*
 * Pipes the picked cream onto the cup while the bag travels over it. A pick recolours the nozzle
 * and the three layers, clears the layers and starts squeeze, which moves the bag and fades the
 * layers in on one timetable. Next lifts the whole cup and hands the name of the last layer's
 * picture to the order, from which the following screens draw the cream.
 */
#include "cooking/smoothies/SmoothiesDaubButterScene.h"

#include "cooking/smoothies/HintDismissButton.h"
#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesMakeSmoothiesScene.h"
#include "cooking/smoothies/SmoothiesSelectCupScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kBag = "smoothies/nyg/nyg_nyg_1.png";
constexpr ItemSet kCreams{.count = 6,
                          .thumbnails = "smoothies/sl/jl/zl_jl_%d.png",
                          .flags = {DuvuzArIAP::isSmoothiesIAPDaub, DuvuzArIAP::setSmoothiesIAPDaub},
                          .kind = CBPopLayer::Kind::kSmoothie};

// The bag's way over one layer of cream.
struct Stroke {
  float from, to;  // In fractions of the reference width.
  float height;    // In counter heights.
};
// The strokes rise and shorten, from 0.52 to 0.34 to 0.16 of the width. There must be no more of
// them than layers_, because squeeze uses one index for both.
constexpr std::array<Stroke, 3> kStrokes{{{0.2F, 0.72F, 0.445F}, {0.3F, 0.64F, 0.6F}, {0.4F, 0.56F, 0.794F}}};
constexpr float kStrokeSeconds = 1.5F;

// Each layer of cream lies behind the one below it.
constexpr int kLowestLayerDepth = 10;
// In cup heights: how much lower the cup stands here than on the next screen.
constexpr float kCupLift = 0.4F;

// One behind the HintDismissButton's -129, so that a tap puts the hint away before it can reach
// Next.
constexpr int kNextPriority = -128;

// The first cream's pictures have no number.
std::string nozzlePicture(int cream) {
  return cream == 0 ? "smoothies/nyg/nyg_nytg.png" : format("smoothies/nyg/nyg_nytg_%d.png", cream);
}

// Layers count from 0 and pictures from 1: layer 0 of cream 2 is nyg_ny2_1.png, but layer 0 of
// cream 0 is nyg_ny_1.png.
std::string layerPicture(int cream, size_t layer) {
  const int number = static_cast<int>(layer) + 1;
  return cream == 0 ? format("smoothies/nyg/nyg_ny_%d.png", number)
                    : format("smoothies/nyg/nyg_ny%d_%d.png", cream, number);
}

}  // namespace

SmoothiesDaubButterScene::SmoothiesDaubButterScene()
    : PickerScene({.background = kKitchenWall,
                   .skipKey = 2,
                   .back = afterAPause(&SmoothiesMakeSmoothiesScene::scene),
                   .next = {.scene = [this] { return handOver(); }, .wait = 0.5F, .onPress = [this] { liftCup(); }}}) {}

bool SmoothiesDaubButterScene::init() {
  if (!PickerScene::init()) return false;
  addCounter(kSmoothieCounterSunk);
  addCup();
  bag_ = place(bottomLayer(), kBag, {.at = {0.7F, 0.3F}, .anchor = Vec2{0.01F, 0.01F}, .z = 20});
  nozzle_ = place(bag_, nozzlePicture(0), {.at = {0.11F, 0.1F}, .z = -1});
  addItemBar(kCreams);
  titleBar()->getRightButton()->setTouchPriority(kNextPriority);
  titleBar()->getNextButton()->setTouchPriority(kNextPriority);
  showHint("add_cream", kCentre);
  HintDismissButton::addTo(*this);
  return true;
}

// Cup, flavour and cream all hang on dish_, so that liftCup can move them as one. The bag is not
// part of it.
void SmoothiesDaubButterScene::addCup() {
  dish_ = place(bottomLayer(), Node::create(), {.z = 2});
  dish_->setSize(kSizeDevice);
  const Size cup = pictureSize(kPlainCup);
  place(dish_, order().smoothieFlavourImage, {.at = kCentre, .points = cup.at(0, -0.4F), .z = 2});
  place(dish_, kPlainCup, {.at = kCentre, .points = cup.at(0, -0.82F), .z = 4});
  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    // This gives depths 10, 9 and 8, all in front of the cup at 4.
    const int depth = kLowestLayerDepth - static_cast<int>(layer);
    layers_[layer] = place(dish_, layerPicture(0, layer), {.at = {0.5F, 0.365F}, .z = depth, .opacity = 0});
  }
}

void SmoothiesDaubButterScene::itemPicked(int index) {
  order().cupIndex = index;
  nozzle_->setPicture(nozzlePicture(index));
  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    layers_[layer]->setPicture(layerPicture(index, layer));
    layers_[layer]->setOpacity(0);
  }
  squeeze();
}

void SmoothiesDaubButterScene::squeeze() {
  // No item can be picked until the last stroke is over, or two courses would pull at the same bag
  // and layers.
  setItemsEnabled(false);
  const Size measure{kSizeDevice.width, pictureSize(kCounter).height};
  std::vector<ActionPtr> course;
  for (size_t index = 0; const Stroke& stroke : kStrokes) {
    course.push_back(placeAt(measure.at(stroke.from, stroke.height)));
    course.push_back(moveTo(kStrokeSeconds, measure.at(stroke.to, stroke.height)));
    // All the fades start now, and delays of 0, 1.5 and 3 seconds hold each one back until the bag
    // begins its stroke.
    layers_[index]->run(sequence(delay(static_cast<float>(index) * kStrokeSeconds), fadeIn(kStrokeSeconds)));
    ++index;
  }
  course.push_back(call([this] {
    setItemsEnabled(true);
    showNextItem();
  }));
  bag_->run(sequence(std::move(course)));
}

// The lift starts 0.82 cup heights below the centre and ends at 0.42, close to the 0.4 at which
// the cup screen stands its cup.
void SmoothiesDaubButterScene::liftCup() { dish_->run(moveBy(0.3F, pictureSize(kPlainCup).at(0, kCupLift))); }

Scene* SmoothiesDaubButterScene::handOver() {
  order().smoothieDaubImage = layers_.back()->pictureName();
  return SmoothiesSelectCupScene::scene();
}

}  // namespace sweetshop
