#pragma once

#include "engine/Engine.h"
#include "game/state/GameService.h"

namespace sweetshop {

// The board that ends a level: how each customer fared, the total, and the ways on. Its opener binds the buttons.
class SuccessOrFailLayer : public Layer {
 public:
  static SuccessOrFailLayer* create() { return make<SuccessOrFailLayer>(); }

  SuccessOrFailLayer();

  // Serving every customer of the highest open level also opens the next one.
  void setPicture(const std::vector<LevelOrder>& orders, const std::vector<CustomerResult>& results);

  Button* getNextButton() const { return nextButton_; }
  Button* getRetryButton() const { return retryButton_; }
  Button* getGiveUpButton() const { return giveUpButton_; }

 private:
  Button* addButton(std::string_view picture, float x);
  void showCustomer(int customer, CustomerResult result, Vec2 slot, float wait);
  void showTotal(int total, float wait);

  Ref<Sprite> board_;
  Ref<Button> nextButton_;
  Ref<Button> retryButton_;
  Ref<Button> giveUpButton_;
};

}  // namespace sweetshop
