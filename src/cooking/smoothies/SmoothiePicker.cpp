/*
 * Lets each picked item change the picture of one part, whose picture name Next then writes
 * through the choice's result pointer. A subclass must call offer in its init, since both steps go
 * through part_.
 */
#include "cooking/smoothies/SmoothiePicker.h"

#include "cooking/smoothies/Smoothie.h"

namespace sweetshop {

SmoothiePicker::SmoothiePicker(const SmoothieChoice& choice)
    : PickerScene({.background = kKitchenWall,
                   .back = {.scene = choice.back},
                   .next = {.scene = choice.next, .onPress = [this] { *choice_.result = part_->pictureName(); }},
                   .coinBagPlace = VideoGetCoin::Place::kHigh}),
      choice_(choice) {}

bool SmoothiePicker::init() {
  if (!PickerScene::init()) return false;
  addCounter(kSmoothieCounterSunk);
  const auto startAgain = [this] { leave(this, [this] { stage().replace(choice_.afresh()); }); };
  addUndoButton(0.22F * width(), startAgain, ControlEvent::kDown);
  addItemBar(choice_.items);
  return true;
}

// Items count from 0 and pictures from 1, so index 0 shows number 1.
void SmoothiePicker::itemPicked(int index) { part_->setPicture(format(choice_.pictures, index + 1)); }

}  // namespace sweetshop
