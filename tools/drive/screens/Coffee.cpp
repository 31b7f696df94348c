/*
 * Plays eight coffee screens, any of which can be opened without the ones before it. For that,
 * midway writes a character, a cup and a cream into the shared order and only then builds the
 * scene. Grinding, brewing and eating have routines of their own, while the other screens use
 * cook, the picker or the toppings as they are.
 */
#include "cooking/coffee/Coffee.h"

#include "cooking/coffee/CoffeeCreamCoffeeScene.h"
#include "cooking/coffee/CoffeeDecorateScene.h"
#include "cooking/coffee/CoffeeDisplayScene.h"
#include "cooking/coffee/CoffeeFillingCoffeeScene.h"
#include "cooking/coffee/CoffeeGroundCoffeeScene.h"
#include "cooking/coffee/CoffeeMakeCoffeeScene.h"
#include "cooking/coffee/CoffeeSelectCupScene.h"
#include "cooking/coffee/CoffeeToneCoffeeScene.h"
#include "cooking/kit/SpeechBubble.h"
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "drive/Orders.h"
#include "drive/Screens.h"
#include "game/state/GameSharedService.h"

namespace sweetshop::drive {
namespace {

constexpr int kMilkyCoffee = 4;

void playGrinding(Player& player) {
  // It blinks by the lever once the beans are in.
  const Query leverArrow = picture("coffe/make/kff/make_jt.png").evenOutOfSight();
  // The arrow only gives the sign; the tap goes to a different picture.
  cook(player, {{leverArrow, [](Player& player, const Seen&) { player.tap("coffe/make/kff/make_kff_bs_2.png"); }}});
}

void playBrewing(Player& player) {
  // Pressed again until the step counts as done, so a press without effect costs just another try.
  player.tapUntil("coffe/make/kfj/make_kfj_an_1.png", stepIsDone(player));
  goToNextStep(player);
}

void playStep(Player& player) { cook(player); }

void playEating(Player& player) {
  player.tap(player.waitFor("coffe/wc/*kf.png").at(0.55F, 1));
  player.wait(0.8F);
  player.leaveBy("hall/ui_fhd_1.png");
}

// With the first cup and the first cream chosen.
template <class CoffeeScreen>
Scene* midway(int goods) {
  orderAtCooking(goods);
  order().coffeeCharacter = CoffeeCharacterSprite::create();
  // A hot coffee gets cup 1, any other cup 6.
  order().cupIndex = coffeeIsHot() ? 1 : 6;
  order().coffeeCreamIndex = 1;
  // Decided at compile time: only the display screen is given a decoration node. The table gets
  // the device's size before the cream is laid on it.
  if constexpr (std::is_same_v<CoffeeScreen, CoffeeDisplayScene>) {
    Node* table = Node::create();
    table->setSize(kSizeDevice);
    order().decorationNode = addChosenCream(table);
  }
  return CoffeeScreen::scene();
}

template <class CoffeeScreen>
Screen coffee(const char* name, const Routine& play) {
  return {.name = name, .open = midway<CoffeeScreen>, .play = play, .goods = kMilkyCoffee, .sameKindOnly = true};
}

const ScreenTable screens{
    coffee<CoffeeGroundCoffeeScene>("CoffeeGroundCoffeeScene", playGrinding),
    coffee<CoffeeMakeCoffeeScene>("CoffeeMakeCoffeeScene", playBrewing),
    coffee<CoffeeToneCoffeeScene>("CoffeeToneCoffeeScene", playStep),
    coffee<CoffeeFillingCoffeeScene>("CoffeeFillingCoffeeScene", playStep),
    coffee<CoffeeSelectCupScene>("CoffeeSelectCupScene", playPicker),
    coffee<CoffeeCreamCoffeeScene>("CoffeeCreamCoffeeScene", playPicker),
    coffee<CoffeeDecorateScene>("CoffeeDecorateScene", playToppings),
    coffee<CoffeeDisplayScene>("CoffeeDisplayScene", playEating),
};

}  // namespace
}  // namespace sweetshop::drive
