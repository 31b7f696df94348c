#include "cooking/coffee/Coffee.h"

#include "cooking/kit/SpeechBubble.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kCupInside = "coffe/wc/wc_bz_h.png";
constexpr auto kVessel = "coffe/wc/wc_bz_%d.png";  // A cup's front, or a glass's back.
constexpr auto kGlassFront = "coffe/wc/wc_bz_%d_q.png";
constexpr auto kCoffeeInCup = "coffe/wc/wc_bz_1_";
constexpr auto kCoffeeInGlass = "coffe/wc/wc_bz_6_";
constexpr auto kCream = "coffe/zl/nyj/zl_nyj_nyj_%d.png";

// The character stands before the cup, but behind a container's tilt arrow.
enum Depth { kBackDepth = 1, kCoffeeDepth, kFrontDepth = 10, kCharacterDepth };

}  // namespace

bool coffeeIsMilky() { return order().coffeeType < 2; }

bool coffeeIsHot() { return order().coffeeType != 0 && order().coffeeType != 2; }

std::string ofOrderedCoffee(std::string_view stem) {
  return std::string(stem) + (coffeeIsMilky() ? "mlkf.png" : "nkf.png");
}

Sprite* serveCoffee(Node* layer) {
  const Vec2 at = coffeeIsHot() ? Vec2{0.5F, 0.35F} : Vec2{0.6F, 0.3F};
  if (coffeeIsHot()) {
    place(layer, kCupInside, {.at = at, .z = kBackDepth});
    place(layer, ofOrderedCoffee(kCoffeeInCup), {.at = {0.5F, 0.34F}, .z = kCoffeeDepth});
  } else {
    place(layer, format(kVessel, order().cupIndex), {.at = at, .z = kBackDepth});
    place(layer, ofOrderedCoffee(kCoffeeInGlass), {.at = at, .z = kCoffeeDepth});
  }
  return place(layer, chosenCupFront(), {.at = at, .z = kFrontDepth});
}

std::string chosenCupFront() { return format(coffeeIsHot() ? kVessel : kGlassFront, order().cupIndex); }

Sprite* addChosenCream(Node* layer) {
  const std::string cream = format(kCream, order().coffeeCreamIndex);
  if (!coffeeIsHot()) return place(layer, cream, {.at = {0.52F, 0.45F}, .z = kCoffeeCreamDepth});
  return place(
      layer, cream,
      {.at = {0.46F, 0.5F}, .points = pictureSize(cream).at(0, 0.35F), .z = kCoffeeCreamDepth, .scale = 0.95F});
}

void showCoffeeCharacter(Node* layer, std::string_view key, float delay) {
  CoffeeCharacterSprite* character = order().coffeeCharacter;
  // Standing by its centre it keeps to the left, clear of the container that it tells the player to tap.
  character->setAnchor(kCentre);
  character->setPositionedByAnchor(true);
  character->show(layer, kCharacterDepth);
  character->talk(SpeechBubble::MessageType::kLarge, key, delay);
}

void hideCoffeeCharacter() {
  // A quick player gets here before it has slid in.
  order().coffeeCharacter->stopAllActions();
  order().coffeeCharacter->setVisible(false);
}

}  // namespace sweetshop
