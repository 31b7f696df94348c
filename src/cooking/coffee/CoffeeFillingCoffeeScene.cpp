/*
 * Lets the player tilt a jug and fills the cup or glass while it pours. init adds one of two
 * vessels, chosen by whether the coffee is hot, and then offers the jug, chosen by whether it is
 * milky. Pouring hides the guide and raises the coffee: through a mask in the cup, by a fade and a
 * move in the glass. Once the jug is gone, the next step is called for.
 */
#include "cooking/coffee/CoffeeFillingCoffeeScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeSelectCupScene.h"
#include "cooking/coffee/CoffeeToneCoffeeScene.h"
#include "cooking/kit/Pouring.h"

namespace sweetshop {
namespace {

constexpr auto kMaskedCup = "coffe/dr/dr_bz_1.png";
constexpr auto kCupMask = "coffe/dr/dr_bz_1_nmask.png";
constexpr auto kMaskedCoffee = "coffe/dr/dr_bz_1_";
constexpr auto kPlainCup = "coffe/dr/dr_bz_2.png";
constexpr auto kPlainCupFront = "coffe/dr/dr_bz_2_q.png";
constexpr auto kPlainCoffee = "coffe/dr/dr_bz_2_";

struct Jug {
  const char* standing;
  const char* pouring;
  std::vector<std::string> stream;
};

const Jug kMilkyJug{
    "coffe/dr/dr_bxgnf.png", "coffe/dr/dr_bxqnf.png", {"coffe/dr/dr_bxqn_1.png", "coffe/dr/dr_bxqn_2.png"}};
const Jug kBlackJug{
    "coffe/dr/dr_bxgkf.png", "coffe/dr/dr_bxqkf.png", {"coffe/dr/dr_bxqd_1.png", "coffe/dr/dr_bxqd_2.png"}};

constexpr float kCupHeightFactor = 0.33F;
constexpr int kLevelRedraws = 51;
// Over 51 redraws the offset grows by 51 times 2.5 / 254, about half the picture's height, in
// roughly 5.1 seconds.
constexpr float kRisePerRedraw = 2.5F / 254;  // Of the coffee's height.

}  // namespace

CoffeeFillingCoffeeScene::CoffeeFillingCoffeeScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 3,
                 .back = {.scene = CoffeeToneCoffeeScene::scene},
                 .next = {.scene = CoffeeSelectCupScene::scene}}) {}

bool CoffeeFillingCoffeeScene::init() {
  if (!StepScene::init()) return false;
  addCounter(kCoffeeCounterSunk, -1);
  lowerSideButtons();
  if (coffeeIsHot()) {
    addMaskedCup();
  } else {
    addPlainCup();
  }
  // The jug comes last because its height and the length of its stream depend on which coffee
  // pointer has been set.
  offerJug();
  return true;
}

void CoffeeFillingCoffeeScene::addMaskedCup() {
  maskedCoffee_ =
      place(bottomLayer(), MaskedLiquid::create(ofOrderedCoffee(kMaskedCoffee), kCupMask), {.at = {0.6F, 0.26F}});
  place(bottomLayer(), kMaskedCup, {.at = {0.6F, 0.8F * kCupHeightFactor}, .z = 1});
}

void CoffeeFillingCoffeeScene::addPlainCup() {
  Sprite* cup = place(bottomLayer(), kPlainCup, {.at = {0.6F, kCupHeightFactor * 2 / 3}, .z = 1});
  // It starts transparent and low in the cup; startPourOut fades it in and lifts it to the centre.
  plainCoffee_ = place(cup, ofOrderedCoffee(kPlainCoffee), {.at = {0.5F, 0.35F}, .opacity = 0});
  place(cup, kPlainCupFront, {.at = kCentre, .z = 2});
}

void CoffeeFillingCoffeeScene::offerJug() {
  const Jug& jug = coffeeIsMilky() ? kMilkyJug : kBlackJug;
  offerPouring(*this, {.picture = jug.standing,
                       .pouringPicture = jug.pouring,
                       .placement = {.at = {0.9F, maskedCoffee_ ? 0.75F : 0.6F}, .z = 1},
                       .uprightAngle = -30,
                       .pouringAngle = -50,
                       .moveSeconds = kCoffeeMoveSeconds,
                       .stream = {.frames = jug.stream,
                                  .placement = {.at = {-0.157F, 0.735F}, .z = 2, .rotation = 50},
                                  .frameSeconds = 0.2F,
                                  .cycles = maskedCoffee_ ? 10 : 4,
                                  .fadeInSeconds = 0.5F,
                                  .fadeOutSeconds = 0.5F},
                       .sound = kPourSound,
                       .exit = Pouring::Exit::kFade,
                       .onReady = [this] { showCoffeeCharacter(bottomLayer(), kCoffeePourSpeech, 0.5F); },
                       .onPour = [this] { startPourOut(); },
                       .onGone = [this] { showNextItem(); }});
}

void CoffeeFillingCoffeeScene::startPourOut() {
  hideCoffeeCharacter();
  if (maskedCoffee_) {
    maskedCoffee_->run(repeat(kLevelRedraws, after(0.1F, [this] { coffeeAnimation(); })));
  } else {
    // The coffee is a child of the cup, so the target is the centre of the cup's own size, not a
    // place on the screen.
    plainCoffee_->run(sequence(fadeIn(0.5F), moveTo(1.5F, plainCoffee_->parent()->size().centre())));
  }
}

void CoffeeFillingCoffeeScene::coffeeAnimation() {
  // Both offsets climb together, half a height apart. The first redraw uses 0, and the last uses
  // fifty steps, about 0.49 of the picture's height.
  maskedCoffee_->showAt(levelOffset_ - maskedCoffee_->height() / 2, levelOffset_);
  levelOffset_ += kRisePerRedraw * pictureSize(ofOrderedCoffee(kMaskedCoffee)).height;
}

}  // namespace sweetshop
