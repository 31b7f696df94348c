#pragma once

#include "game/screens/PlayScene.h"
#include "game/screens/hall/GuideIndicatorSprite.h"
#include "game/screens/shop/ShoppingListLayer.h"
#include "kit/widgets/ItemListScrollView.h"

namespace sweetshop {

using FoodListScrollView = ItemListScrollView;

// The ingredient shop, between the cleaning and the cooking. An arrow points at what the recipe still lacks; once
// nothing is lacking, the forward button starts the cooking. The back key gives the customer up.
class BuyFoodsScene : public PlayScene, public ShoppingListLayerDelegate {
 public:
  static BuyFoodsScene* create() { return make<BuyFoodsScene>(); }
  static Scene* scene() { return Scene::with(create()); }

  bool init() override;
  void onBackKey() override { backCallback(); }

  void fullListWillAppear(ShoppingListLayer* /*list*/) override { foodListView_->setTouchEnabled(false); }
  void fullListDidDisappear(ShoppingListLayer* /*list*/) override { foodListView_->setTouchEnabled(true); }

  // Another opening: a glimpse of the whole list, and then the shelves roll by.
  void loadShoppingListAnimation();

 private:
  void setUpTitleBar();
  void loadAllGoods();
  void loadGoodsAnimation();
  void setShoppingEnabled(bool enabled);

  void buyFoodCallback(const FoodInfo& food);
  void autoBuyCallback();
  void showSpent(int coins);
  void showForwardButton();
  void loadGuideIndicator();

  void showBuyCoinAlert();
  void buyPopLayerClose();
  void buyCoinsCallback();

  void nextButtonPreCallback();
  void backCallback();

  ShoppingListLayer* shoppingList_ = nullptr;
  FoodListScrollView* foodListView_ = nullptr;
  std::map<int, Button*> foodButtons_;  // By ingredient.
  Ref<GuideIndicatorSprite> guideIndicator_;
  PopUpSlot coinAlert_;
};

}  // namespace sweetshop
