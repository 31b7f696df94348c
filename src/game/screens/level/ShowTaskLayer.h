#pragma once

#include "game/screens/level/CustomerCard.h"

namespace sweetshop {

// The task card of a level: its number, its customers and what they order come in one after another, and last the
// start button. Its opener binds the two buttons.
class ShowTaskLayer : public Layer {
 public:
  static ShowTaskLayer* create() { return make<ShowTaskLayer>(); }

  ShowTaskLayer();

  void setPicture(int level, const std::vector<LevelOrder>& orders, const NameAndAddress& nameAndAddress);

  Button* getCancleButton() const { return cancleButton_; }
  Button* getNextButton() const { return nextButton_; }

 private:
  void showLevel(int level);
  // Answers when the last has risen.
  float showGoods(const std::vector<LevelOrder>& orders);

  Ref<Sprite> frame_;
  Ref<Button> cancleButton_;
  Ref<Button> nextButton_;
};

}  // namespace sweetshop
