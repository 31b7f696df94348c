#pragma once

#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// A choice of one part of the smoothie: its cup, or what is on top.
struct SmoothieChoice {
  ItemSet items;
  const char* pictures;  // Of the part, with %d for the item's number.
  std::string* result;   // Next writes the part's picture there.
  Scene* (*back)();
  Scene* (*afresh)();  // For undo.
  Scene* (*next)();
};

// What the cup and jelly screens share. The screen stands its smoothie on the counter and offers one part of it.
class SmoothiePicker : public PickerScene {
 protected:
  explicit SmoothiePicker(const SmoothieChoice& choice);
  bool init() override;

  void offer(Sprite* part) { part_ = part; }

 private:
  void itemPicked(int index) override;

  SmoothieChoice choice_;
  Sprite* part_ = nullptr;
};

}  // namespace sweetshop
