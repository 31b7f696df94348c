#pragma once

#include <map>

#include "game/screens/shop/FoodSprite.h"

namespace sweetshop {

class ShoppingListLayer;

// Hears when the list is about to cover the shop, and when it has gone again.
class ShoppingListLayerDelegate {
 public:
  virtual void fullListWillAppear(ShoppingListLayer* list) = 0;
  virtual void fullListDidDisappear(ShoppingListLayer* list) = 0;

 protected:
  ~ShoppingListLayerDelegate() = default;
};

// The clipboard at the bottom of the ingredient shop. Collapsed it shows the recipe's ingredients; a tap slides it up
// to show the others too.
class ShoppingListLayer : public Layer {
 public:
  static ShoppingListLayer* create() { return make<ShoppingListLayer>(); }
  bool init() override;

  // As large as the clipboard.
  Button* getControlPanel() const { return controlPanel_; }
  // The owner binds it.
  Button* getAutoBuyButton() const { return autoBuyButton_; }
  void setDelegate(ShoppingListLayerDelegate* delegate) { delegate_ = delegate; }

  // Where the shelves above the collapsed list begin: a little below its top edge, which overlaps them.
  float getTopPartHeight() const;
  // How far up the window the collapsed list reaches, its tab included.
  float getCollapsedTop() const { return bgSprite_->height() - separatorLine_; }

  void showFull(bool full, bool animated);
  void swithShowOrHide() { showFull(!isFull_, true); }
  // Rises by `distance`, or with 0 all the way, and comes back after `hold` seconds.
  void doJumpAction(float distance, float hold);
  // After a purchase. For an ingredient below the line the list jumps, so that the change is seen.
  void reloadFoodCountInfo(int foodId);

 private:
  void loadDataInfo();
  void announceFullList();
  void jumpActionFinished();

  Sprite* bgSprite_ = nullptr;
  Button* controlPanel_ = nullptr;
  Button* autoBuyButton_ = nullptr;
  ShoppingListLayerDelegate* delegate_ = nullptr;
  std::map<int, FoodSprite*> foodSprites_;
  // Heights on the clipboard: below the recipe's rows, and below all rows.
  float separatorLine_ = 0;
  float bottomLine_ = 0;
  bool isFull_ = true;
};

}  // namespace sweetshop
