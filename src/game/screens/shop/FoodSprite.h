#pragma once

#include "engine/Engine.h"
#include "game/state/GoodsInfo.h"

namespace sweetshop {

// One ingredient on the shopping list: how many are in stock, of how many the recipe needs.
class FoodSprite : public Sprite {
 public:
  // `needed` is 0 for an ingredient that is not in the recipe.
  static FoodSprite* create(const FoodInfo& food, int needed) { return make<FoodSprite>(food, needed); }

  FoodSprite(const FoodInfo& food, int needed);

  bool isNeeded() const { return needed_ > 0; }
  void showStock();
  void pulseAfter(float wait);

  void setOpacity(int opacity) override;

 private:
  int foodId_;
  int needed_;
  Label* countLabel_ = nullptr;
  Label* neededLabel_ = nullptr;
  Sprite* doneSprite_ = nullptr;
};

}  // namespace sweetshop
