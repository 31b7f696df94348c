/*
 * Sets up the table for the two choice screens and hides the guide on a tap on an item.
 */
#include "cooking/coffee/CoffeePickerScene.h"

#include "cooking/coffee/Coffee.h"
#include "kit/Sounds.h"

namespace sweetshop {

CoffeePickerScene::CoffeePickerScene(Scene* (*back)(), Scene* (*next)())
    : PickerScene({.background = kKitchenWall, .back = {.scene = back, .sound = {}}, .next = {.scene = next}}) {}

Sprite* CoffeePickerScene::layTable(std::string_view speech) {
  addCounter(kCoffeeCounterSunk, 0);
  showCoffeeCharacter(bottomLayer(), speech, 1);
  return serveCoffee(bottomLayer());
}

void CoffeePickerScene::itemTapped() {
  hideCoffeeCharacter();
  playButtonSound();
}

void CoffeePickerScene::unDoToClearRenderTexture() {
  leave(this, [this] {
    playSubButtonSound();
    // The fresh scene is created inside the callback; its init puts the first choice back into the
    // order.
    stage().replace(freshScene());
  });
}

void CoffeePickerScene::selectToolMenuItemMenuCallFunc() { playButtonSound(); }

}  // namespace sweetshop
