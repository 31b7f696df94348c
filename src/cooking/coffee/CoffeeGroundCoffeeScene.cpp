/*
 * Runs the grinding as a chain in which each stage starts the next. Tilting the bag fills the
 * hopper, the holder then slides in, and only then do the arrow and the lever come alive. Tapping
 * the lever grinds: the beans sink while heaps appear in the holder, and after the last cut the
 * sounds stop and the next step is called for. The hopper's offset serves both filling and
 * grinding, so it is reset between them.
 */
#include "cooking/coffee/CoffeeGroundCoffeeScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeMakeCoffeeScene.h"
#include "cooking/kit/Pouring.h"
#include "cooking/kit/SpeechBubble.h"
#include "game/screens/shop/BuyFoodsScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kGrinder = "coffe/make/kff/make_kff_jq.png";
constexpr auto kBeans = "coffe/make/kff/make_kff_kf.png";
constexpr auto kHopperMask = "coffe/make/kff/make_kff_kf_1.png";
constexpr auto kLever = "coffe/make/kff/make_kff_bs_2.png";
constexpr auto kLeverArrow = "coffe/make/kff/make_jt.png";
constexpr auto kHolder = "coffe/make/kff/make_kff_gz_1.png";
constexpr auto kBag = "coffe/make/kff/make_kfd.png";
const std::vector<std::string> kFallingBeans{"coffe/make/kff/make_kd_1.png", "coffe/make/kff/make_kd_2.png"};
const std::vector<std::string> kFallingGrounds{"coffe/make/kff/make_kff_ld_1.png", "coffe/make/kff/make_kff_ld_2.png"};
// From the largest heap to the smallest.
constexpr std::array kGrounds{"coffe/make/kff/make_kff_gz_5.png", "coffe/make/kff/make_kff_gz_4.png",
                              "coffe/make/kff/make_kff_gz_3.png"};
constexpr auto kMotorSound = "sound/icemaker.mp3";

// The falling beans are drawn behind the grinder, and so is the lever, while the arrow stays in
// front.
enum Depth { kLeverDepth = 1, kFallingBeansDepth = 4, kGrinderDepth, kArrowDepth = 7 };

constexpr int kFills = 10;
constexpr float kFillSeconds = 0.15F;
constexpr float kRisePerFill = 1.0F / 16;  // Of the beans' height.
constexpr int kCuts = 16;
constexpr float kCutSeconds = 0.1F;
constexpr float kSinkPerCut = 4;
constexpr float kHolderHeight = 0.21F;  // Of the grinder's.

}  // namespace

CoffeeGroundCoffeeScene::CoffeeGroundCoffeeScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 0,
                 .back = {.scene = BuyFoodsScene::scene, .slideSeconds = 0.3F},
                 .next = {.scene = CoffeeMakeCoffeeScene::scene}}) {}

bool CoffeeGroundCoffeeScene::init() {
  if (!StepScene::init()) return false;
  // It has nothing to say yet.
  order().coffeeCharacter = CoffeeCharacterSprite::create();
  // Later steps take this sprite from the order without creating one, so it has to be made here,
  // before them.
  order().coffeeCharacter->show(this);

  addCounter(kCoffeeCounterSunk, 0);
  lowerSideButtons();
  addGrinder();
  offerPouring(*this, {.picture = kBag,
                       .placement = {.at = {0.77F, 0.8F}, .z = kGrinderDepth},
                       .uprightAngle = -30,
                       .pouringAngle = -50,
                       .moveSeconds = kCoffeeMoveSeconds,
                       .pourSeconds = kFills * kFillSeconds,
                       .exit = Pouring::Exit::kVanish,
                       .onPour = [this] { startPourOut(); }});
  return true;
}

void CoffeeGroundCoffeeScene::addGrinder() {
  grinder_ = place(bottomLayer(), kGrinder, {.at = {0.5F, 0.4F}, .z = kGrinderDepth});
  hopper_ = place(grinder_, MaskedLiquid::create(kBeans, kHopperMask), {.at = {0.5F, 0.71F}, .z = -2});
  // It waits one device width to the right of its place, out of sight until readyGroundCoffee
  // slides it in.
  holder_ = place(grinder_, kHolder, {.at = {0.5F, kHolderHeight}, .points = {kSizeDevice.width, 0}, .z = 5});

  switch_ = Button::create({.normal = kLever, .onTap = [this] { switchButtonMenuCallFunc(); }});
  switch_->setEnabled(false);
  place(bottomLayer(), switch_,
        {.at = kBottomCentre,
         .points = {0.3F * switch_->width(), 0.62F * grinder_->height()},
         .anchor = kBottomLeft,
         .z = kLeverDepth});
}

void CoffeeGroundCoffeeScene::startPourOut() {
  place(bottomLayer(), kFallingBeans.front(), {.at = {0.5F, 0.75F}, .z = kFallingBeansDepth})
      ->run(spawn(flicker(kFallingBeans, 0.15F, 6), fadeOut(3)));
  // Ten fills of 0.15 seconds last 1.5 seconds, the same as the bag's pourSeconds.
  hopper_->run(
      sequence(repeat(kFills, after(kFillSeconds, [this] { Addcoffee(); })), call([this] { readyGroundCoffee(); })));
}

void CoffeeGroundCoffeeScene::Addcoffee() {
  // The offset is used before it is raised, so the first fill shows 0 and the tenth 9/16 of the
  // beans' height.
  hopper_->showAt(fillOffset_ - hopper_->height() / 2, fillOffset_);
  fillOffset_ += kRisePerFill * pictureSize(kBeans).height;
}

void CoffeeGroundCoffeeScene::readyGroundCoffee() {
  holder_->run(sequence(moveTo(0.5F, grinder_->at(0.67F, kHolderHeight)), call([this] { addBeansAnimation(); })));
  logInfo("yes ready");
}

void CoffeeGroundCoffeeScene::addBeansAnimation() {
  arrow_ = place(bottomLayer(), kLeverArrow, {.at = {0.8F, 0}, .points = grinder_->at(0, 0.7F), .z = kArrowDepth});
  arrow_->run(forever(sequence(fadeOut(0.5F), fadeIn(0.5F))));
  switch_->setEnabled(true);
}

void CoffeeGroundCoffeeScene::switchButtonMenuCallFunc() {
  discard(arrow_);
  loops().play(kMotorSound);
  loops().play(kPourSound);
  // A second tap would start another run of cuts on the same offset and add the heaps again.
  switch_->setEnabled(false);
  switch_->run(rotateBy(1, 20));

  place(grinder_, kFallingGrounds.front(), {.at = {0.5F, 0.28F}})
      ->run(spawn(flicker(kFallingGrounds, 0.25F, 6), fadeOut(3)));
  // Half the largest heap's width from the holder's left edge lines up their left edges; all three
  // heaps start transparent.
  const Placement inBasket{.at = {0, 0.5F}, .points = pictureSize(kGrounds.front()).at(0.5F, 0), .opacity = 0};
  // The waits run 2, 1, 0 while the heaps run from largest to smallest, so the smallest shows
  // first and the largest last.
  for (float wait = 2; const char* heap : kGrounds)
    place(holder_, heap, inBasket)->run(sequence(delay(wait--), fadeIn(1)));

  fillOffset_ = 0;
  hopper_->run(
      sequence(repeat(kCuts, after(kCutSeconds, [this] { coffeeCut(); })), call([this] { nextScenseCallFunc(); })));
}

// The heap sinks, and its top is eaten away half as fast again.
void CoffeeGroundCoffeeScene::coffeeCut() {
  // With a height of 200, an offset of 0 gives 0 and 100, and the next offset of 4 gives -4 and
  // 94: the first falls by 4, the second by 6.
  hopper_->showAt(-fillOffset_, (hopper_->height() - fillOffset_) / 2 - fillOffset_);
  fillOffset_ += kSinkPerCut;
}

void CoffeeGroundCoffeeScene::nextScenseCallFunc() {
  loops().stop(kMotorSound);
  loops().stop(kPourSound);
  showNextItem();
}

}  // namespace sweetshop
