/*
 * Fills the pitcher from containers offered one at a time, each one's onGone offering the next. A
 * milky coffee takes one shot and then milk; a black one takes two shots and then water. The shots
 * leave the coffee's level alone, and only the milk or water raises it before the next step is
 * called for.
 */
#include "cooking/coffee/CoffeeToneCoffeeScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeFillingCoffeeScene.h"
#include "cooking/coffee/CoffeeMakeCoffeeScene.h"

namespace sweetshop {
namespace {

constexpr auto kPitcher = "coffe/th/th_bxgbh.png";
constexpr auto kPitcherFront = "coffe/th/th_bxgbq.png";
constexpr auto kMilkyCoffee = "coffe/th/th_bxgnf.png";
constexpr auto kBlackCoffee = "coffe/th/th_bxgkf.png";
constexpr auto kShot = "coffe/th/th_bcbh.png";
constexpr auto kShotPouring = "coffe/th/th_bcbhk.png";
constexpr auto kMilk = "coffe/th/th_milk.png";
constexpr auto kWater = "coffe/th/th_water.png";
const std::vector<std::string> kShotStream{"coffe/th/th_bcbhx_1.png", "coffe/th/th_bcbhx_2.png"};
const std::vector<std::string> kMilkStream{"coffe/th/th_milk_1.png", "coffe/th/th_milk_2.png"};
const std::vector<std::string> kWaterStream{"coffe/th/th_water_1.png", "coffe/th/th_water_2.png"};

constexpr Vec2 kOnCounter{0.6F, 0.28F};
// The pitcher's front is a sprite of its own above the containers, so what they pour passes behind
// it.
enum Depth { kPitcherDepth = 1, kContainerDepth, kFrontDepth };

Stream streamOf(const std::vector<std::string>& frames, Vec2 at, float rotation, int cycles) {
  return {.frames = frames,
          .placement = {.at = at, .z = 2, .rotation = rotation},
          .frameSeconds = 0.2F,
          .cycles = cycles,
          .fadeInSeconds = 0.5F,
          .flowsWhileFadingIn = true,
          .fadeOutSeconds = 0.5F};
}

// A cup from the machine.
Pouring shot(float seconds, Callback onGone) {
  // onPour hides the guide, which is up only for the first shot; the second finds it already
  // hidden.
  return {.picture = kShot,
          .pouringPicture = kShotPouring,
          .placement = {.at = {0.8F, 0.6F}, .z = kContainerDepth},
          .pouringAngle = -50,
          .moveSeconds = kCoffeeMoveSeconds,
          .stream = streamOf(kShotStream, {-0.18F, 0.59F}, 50, 5),
          .pourSeconds = seconds,
          .sound = kPourSound,
          .exit = Pouring::Exit::kFade,
          .onPour = hideCoffeeCharacter,
          .onGone = std::move(onGone)};
}

Pouring bottle(const char* picture, Vec2 at, Stream stream, float seconds) {
  // onPour and onGone are left empty here for offerTopUp to set.
  return {.picture = picture,
          .placement = {.at = at, .z = kContainerDepth},
          .uprightAngle = -30,
          .pouringAngle = -80,
          .moveSeconds = kCoffeeMoveSeconds,
          .stream = std::move(stream),
          .pourSeconds = seconds,
          .sound = kPourSound,
          .exit = Pouring::Exit::kFade};
}

}  // namespace

CoffeeToneCoffeeScene::CoffeeToneCoffeeScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 2,
                 .back = {.scene = CoffeeMakeCoffeeScene::scene},
                 .next = {.scene = CoffeeFillingCoffeeScene::scene}}) {}

bool CoffeeToneCoffeeScene::init() {
  if (!StepScene::init()) return false;
  addCounter(kCoffeeCounterSunk, 0);
  Sprite* pitcher = place(bottomLayer(), kPitcher, {.at = kOnCounter, .z = kPitcherDepth});
  // Its z of 3 ranks it among the pitcher's children only, so it still lies behind the containers
  // and the pitcher's front.
  coffee_ = place(pitcher, coffeeIsMilky() ? kMilkyCoffee : kBlackCoffee, {.at = {0.5F, 0.4F}, .z = 3});
  place(bottomLayer(), kPitcherFront, {.at = kOnCounter, .z = kFrontDepth});

  offerPouring(*this, shot(2.5F, [this] { firstCupCondimentCallFunc(); }));
  showCoffeeCharacter(bottomLayer(), kCoffeePourSpeech, 0.5F);
  return true;
}

void CoffeeToneCoffeeScene::firstCupCondimentCallFunc() {
  if (coffeeIsMilky()) {
    offerTopUp(bottle(kMilk, {0.95F, 0.65F}, streamOf(kMilkStream, {-0.457F, 1.106F}, 90, 4), 2));
  } else {
    // The black coffee's second shot is offered only after the first cup has gone, and pours for 2
    // seconds instead of 2.5.
    offerPouring(*this, shot(2, [this] { secondCupCondimentCallFunc(); }));
  }
}

// Reached only for black coffee, once the second shot is gone.
void CoffeeToneCoffeeScene::secondCupCondimentCallFunc() {
  offerTopUp(bottle(kWater, {1.02F, 0.72F}, streamOf(kWaterStream, {-0.194F, 0.915F}, 90, 4), 2.5F));
}

void CoffeeToneCoffeeScene::offerTopUp(Pouring pouring) {
  // The coffee climbs from 0.4 of the pitcher's height to its centre. These two callbacks replace
  // any that the caller set.
  pouring.onPour = [this] { coffee_->run(moveTo(2.5F, coffee_->parent()->size().centre())); };
  pouring.onGone = [this] { showNextItem(); };
  offerPouring(*this, std::move(pouring));
}

}  // namespace sweetshop
