/*
 * Brews the coffee into one cup for a milky order, or two in turn for a black one. The button is
 * enabled only while a cup stands under the spout; a press disables it, runs the stream and fills
 * the cup whose turn it is. With two cups, changeCups then swaps them and enables the button
 * again. The press that fills the last cup also brings up the next step.
 */
#include "cooking/coffee/CoffeeMakeCoffeeScene.h"

#include "cooking/coffee/Coffee.h"
#include "cooking/coffee/CoffeeGroundCoffeeScene.h"
#include "cooking/coffee/CoffeeToneCoffeeScene.h"
#include "cooking/kit/Utensils.h"

namespace sweetshop {
namespace {

constexpr auto kMachine = "coffe/make/kfj/make_kfj_jq.png";
constexpr auto kButton = "coffe/make/kfj/make_kfj_an_1.png";
constexpr auto kButtonPressed = "coffe/make/kfj/make_kfj_an_2.png";
constexpr auto kButtonGlow = "coffe/make/kfj/make_kfj_an_3.png";
constexpr auto kCup = "coffe/make/kfj/make_kfj_bz.png";
constexpr auto kCupFront = "coffe/make/kfj/make_kfj_bz1.png";
constexpr auto kBrew = "coffe/make/kfj/make_kfj_bzz.png";
const std::vector<std::string> kStream{"coffe/make/kfj/make_kfj_ld_1.png", "coffe/make/kfj/make_kfj_ld_2.png"};

enum Depth { kMachineDepth = 5, kCupDepth };

constexpr Vec2 kUnderSpout{0.53F, 0.15F};
constexpr Vec2 kAside{0.2F, 0.1F};

ActionPtr carryCup(float wait, Vec2 to) { return sequence(delay(wait), moveTo(0.5F, kSizeDevice.at(to))); }

void fill(Sprite* cup) { place(cup, kBrew, {.at = {0.5F, 0.3F}, .z = 1})->run(moveTo(0.5F, cup->at(0.5F, 0.6F))); }

}  // namespace

CoffeeMakeCoffeeScene::CoffeeMakeCoffeeScene()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 1,
                 .back = {.scene = CoffeeGroundCoffeeScene::scene},
                 .next = {.scene = CoffeeToneCoffeeScene::scene}}) {}

bool CoffeeMakeCoffeeScene::init() {
  if (!StepScene::init()) return false;
  addCounter(kCoffeeCounterSunk);
  addMachine();
  addCups();
  // For a single cup this move ends where it began, so it only delays the button by 1 second.
  cups_.front()->run(sequence(carryCup(0.5F, kUnderSpout), call([this] { button_->setEnabled(true); })));
  return true;
}

void CoffeeMakeCoffeeScene::addMachine() {
  Sprite* machine = place(bottomLayer(), kMachine, {.at = {0.5F, 0.4F}, .z = kMachineDepth});
  button_ = MenuItem::create(
      {.normal = kButton, .selected = kButtonPressed, .onTap = [this] { switchButtonMenuCallFunc(); }});
  button_->setEnabled(false);
  place(machine, Menu::create({button_}), {.at = {0.5F, 0.835F}, .z = 3});
  glow_ = place(button_, kButtonGlow, {.at = kCentre, .z = 1});
  glow_->run(forever(sequence(fadeIn(0.8F), fadeOut(0.5F))));
}

void CoffeeMakeCoffeeScene::addCups() {
  const auto addCup = [this](Vec2 position) {
    cups_.push_back(place(bottomLayer(), kCup, {.points = position, .z = kCupDepth}));
    place(cups_.back(), kCupFront, {.at = kCentre, .z = 2});
  };
  if (coffeeIsMilky()) return addCup(kSizeDevice.at(kUnderSpout));
  // Half the cup's size from the origin puts it flush in the bottom left corner; the second cup
  // waits at mid-screen on the same height.
  const Vec2 inCorner = pictureSize(kCup).centre();
  addCup(inCorner);
  addCup({kSizeDevice.width / 2, inCorner.y});
}

void CoffeeMakeCoffeeScene::switchButtonMenuCallFunc() {
  glow_->stopAllActions();
  // The blinking can stop at any opacity, so it is set to full.
  glow_->setOpacity(kOpaque);
  button_->setEnabled(false);
  runStream();

  // With two cups the button comes back even after the second press. A third press fills nothing,
  // and the count has then passed the size, so the next step is not called for twice.
  if (presses_ < cups_.size()) fill(cups_[presses_]);
  if (++presses_ == cups_.size()) run(after(1.5F, [this] { showNextItem(); }));
  if (cups_.size() > 1) changeCups();
}

void CoffeeMakeCoffeeScene::runStream() {
  loops().play(kPourSound);
  // The button is disabled while the coffee runs, so the pressed look has to be set for that
  // state.
  button_->setPicture(ControlState::kDisabled, kButtonPressed);
  place(bottomLayer(), kStream.back(), {.at = {0.5F, 0.3F}, .z = kCupDepth})
      ->run(sequence(spawn(fadeOut(3), flicker(kStream, 0.25F, 6)), call([this] {
                       loops().stop(kPourSound);
                       button_->setPicture(ControlState::kDisabled, kButton);
                     }),
                     removeSelf()));
}

void CoffeeMakeCoffeeScene::changeCups() {
  // The stream fades for 3 seconds, so the full cup leaves no earlier; it is aside at 3.5, and the
  // other sets off at 4.
  cups_.front()->run(carryCup(3, kAside));
  cups_.back()->run(sequence(carryCup(4, kUnderSpout), call([this] {
                               glow_->run(forever(sequence(fadeIn(1), fadeOut(1))));
                               button_->setEnabled(true);
                             })));
}

}  // namespace sweetshop
