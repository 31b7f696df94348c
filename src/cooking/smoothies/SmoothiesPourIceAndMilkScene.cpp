/*
 * Leads through filling and running the blender as a chain of callbacks. The ice container's
 * onGone offers the milk, and the milk's onGone raises the blender and closes the lid. From then
 * on the knob is asked for, and mix plays the blending and ends in showNextItem. Hints go through
 * ask and hideHint, which keep the dismiss button's visibility in step with the hint.
 */
#include "cooking/smoothies/SmoothiesPourIceAndMilkScene.h"

#include "cooking/kit/Pouring.h"
#include "cooking/smoothies/HintDismissButton.h"
#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesMakeSmoothiesScene.h"
#include "game/screens/shop/BuyFoodsScene.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kBlender = "smoothies/jb/jb_jbj.png";
constexpr auto kLid = "smoothies/jb/jb_jbjg.png";
constexpr auto kKnob = "smoothies/jb/jb_xzn.png";
constexpr auto kContent = "smoothies/jb/jb_c%d_%d.png";  // By stage of the mixing, and flavour.
constexpr auto kMilkInJar = "smoothies/jb/jb_mask.png";
constexpr auto kIceInJar = "smoothies/jb/jb_bk_2.png";
constexpr auto kIceBucket = "smoothies/jb/jb_bkbh.png";
constexpr auto kMilkCarton = "smoothies/jb/jb_milk.png";
const std::vector<std::string> kFallingIce{"smoothies/jb/jb_ice_1.png", "smoothies/jb/jb_ice_2.png"};
const std::vector<std::string> kMilkStream{"smoothies/jb/jb_milk_1.png", "smoothies/jb/jb_milk_2.png"};
constexpr auto kMixingSound = "sound/juicing.mp3";

// Only the jar shows while it is being filled.
constexpr float kBlenderSunk = 190;
// Shared by the lid's first place and its last, so that it comes straight down.
constexpr float kLidAcross = 0.44F;
constexpr Vec2 kContainerShift{0, -100};

constexpr float kIceFallSeconds = 2.3F;
constexpr float kFillSeconds = 2.5F;
constexpr float kMixSeconds = 3;
constexpr float kMixFrameSeconds = 0.2F;

// Stage 3 of variant 2 is jb_c3_2.png.
std::string contentAt(int stage) { return format(kContent, stage, order().variant); }

}  // namespace

SmoothiesPourIceAndMilkScene::SmoothiesPourIceAndMilkScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 0,
                 .back = afterAPause(&BuyFoodsScene::scene),
                 .next = afterAPause(&SmoothiesMakeSmoothiesScene::scene)}) {}

bool SmoothiesPourIceAndMilkScene::init() {
  if (!StepScene::init()) return false;
  // The flavour's picture is put into the order here because later screens, Smoothie::standIn
  // among them, read it from there.
  order().smoothieFlavourImage = smoothieFlavourImageOf(gameService().playingGoods().subType);
  addCounter(kSmoothieCounterSunk);
  addBlender();
  dismissButton_ = HintDismissButton::addTo(*this);
  // No hint is up yet, and the button would take the first tap for nothing. From here on ask
  // brings it out.
  dismissButton_->setVisible(false);
  setTouchEnabled(true);
  offerIce();
  return true;
}

void SmoothiesPourIceAndMilkScene::addBlender() {
  blender_ = place(bottomLayer(), kBlender, {.at = {0.53F, 0.43F}, .points = {0, -kBlenderSunk}, .z = 8});
  // Two blender heights up, the lid hangs clear of the jar until closeBlender lowers it to 0.97.
  lid_ = place(blender_, kLid, {.at = {kLidAcross, 2}, .z = 1});
  knob_ =
      place(blender_, Button::create({.normal = kKnob, .onTap = [this] { mix(); }}), {.at = {0.42F, 0.18F}, .z = 1});
  // Content at -5, ice at -3 and milk at -1 all lie behind the blender's own picture, with the
  // milk foremost.
  content_ = place(blender_, contentAt(1), {.at = kCentre, .z = -5});
  ice_ = place(blender_, kIceInJar, {.at = kCentre, .z = -3, .opacity = 0});
  milk_ = place(blender_, kMilkInJar, {.at = {1 / 2.25F, 1 / 1.8F}, .z = -1, .opacity = 0});
}

// Use this instead of showHint alone, or the hint comes up without the button that catches the
// next tap.
void SmoothiesPourIceAndMilkScene::ask(std::string_view hintKey) {
  showHint(hintKey, kCentre);
  dismissButton_->setVisible(true);
}

// A tilt puts the hint away too, and must not leave the button behind to swallow a tap.
void SmoothiesPourIceAndMilkScene::hideHint() {
  StepScene::hideHint();
  dismissButton_->setVisible(false);
}

void SmoothiesPourIceAndMilkScene::onTouchesBegan(Touches /*touches*/) { hideHint(); }

void SmoothiesPourIceAndMilkScene::offerIce() {
  offerPouring(*this, {.picture = kIceBucket,
                       .placement = {.at = {0.84F, 0.8F}, .points = kContainerShift, .z = 3},
                       .pouringAngle = -80,
                       .pourSeconds = kIceFallSeconds,
                       .sound = kPourSound,
                       .onReady = [this] { ask(kPourHint); },
                       .onPour = [this] { dropIce(); },
                       .onGone = [this] { offerMilk(); }});
}

void SmoothiesPourIceAndMilkScene::dropIce() {
  // In fractions of the blender's distance from the left, and of its height.
  constexpr std::array<Vec2, 5> kPieces{
      {{0.70F, 1.02F}, {0.64F, 0.95F}, {0.61F, 0.87F}, {0.58F, 0.79F}, {0.55F, 0.71F}}};
  // Pieces are children of the blender, so their places count from its lower left corner. With the
  // blender at x 300 and 200 high, the first piece appears at 210, 204, just above the rim.
  const Size measure{blender_->x(), blender_->height()};
  std::vector<std::string> frames = kFallingIce;
  for (const Vec2 where : kPieces) {
    Sprite* piece = place(blender_, frames.front(), {.points = measure.at(where), .z = -1, .opacity = 0});
    // The fade of 0.5 seconds and three rounds of two 0.3 second frames add up to 2.3, which is
    // kIceFallSeconds. Each piece then removes itself.
    piece->run(sequence(fadeIn(0.5F), flicker(frames, 0.3F, 3), removeSelf()));
    // Neighbouring pieces start on opposite frames, so they don't flicker in unison.
    std::swap(frames.front(), frames.back());
  }
  ice_->run(fadeIn(kFillSeconds));
}

void SmoothiesPourIceAndMilkScene::offerMilk() {
  const Placement atSpout{
      .at = {0.1F, 1.2F}, .points = kSizeDevice.at(0.03F, 0), .anchor = Vec2{0, 0.9F}, .z = -1, .rotation = 90};
  offerPouring(*this, {.picture = kMilkCarton,
                       .placement = {.at = {0.83F, 0.76F}, .points = kContainerShift, .z = 3},
                       .stream = {.frames = kMilkStream, .placement = atSpout, .fadeInSeconds = 0.5F},
                       .sound = kPourSound,
                       .onReady = [this] { ask(kPourHint); },
                       .onPour = [this] { milk_->run(fadeIn(kFillSeconds)); },
                       .onGone = [this] { closeBlender(); }});
}

void SmoothiesPourIceAndMilkScene::closeBlender() {
  // Takes back exactly the shift that addBlender gave it; lid, knob and contents rise along as
  // children.
  blender_->run(moveBy(0.5F, {0, kBlenderSunk}));
  // The lid waits out the 0.5 second rise and lands at 1.2 seconds, before the hint at 1.5.
  lid_->run(sequence(delay(0.5F), moveTo(0.7F, blender_->at(kLidAcross, 0.97F))));
  run(after(1.5F, [this] {
    // The knob may have been pressed during the wait. mix has disabled it then, and a hint would
    // come too late.
    if (knob_->isEnabled()) ask("turn_on_mill");
  }));
}

void SmoothiesPourIceAndMilkScene::mix() {
  hideHint();
  // One press is enough: a second would start another mix and another timer on top of this one.
  knob_->setEnabled(false);
  loops().play(kMixingSound);
  milk_->setOpacity(0);
  ice_->setOpacity(0);
  // An endless action can't be followed by or finish within a sequence, so it is started on its
  // own by a call.
  const auto whirl = [this] {
    content_->run(forever(animate({contentAt(3), contentAt(4), contentAt(5)}, kMixFrameSeconds)));
  };
  // The first two stages alternate for 1.2 seconds, and the whirl fills the other 1.8 until the
  // timer calls showNextItem.
  content_->run(sequence(flicker({contentAt(1), contentAt(2)}, kMixFrameSeconds, 3), call(whirl)));
  run(after(kMixSeconds, [this] {
    loops().stop(kMixingSound);
    showNextItem();
  }));
}

}  // namespace sweetshop
