/*
 * Runs the ingredient shop, where coins turn into stock until the recipe is covered. What is
 * lacking is worked out afresh from the recipe and the stores whenever it is asked for, so no copy
 * can go stale. A single purchase and the automatic one both take the coins first, then raise the
 * stores, and then refresh the list, the coin display, the forward button and the arrow. Touches
 * stay off until the opening roll of the shelves is over.
 */
#include "game/screens/shop/BuyFoodsScene.h"

#include "game/screens/dialogs/WarningPopLayer.h"
#include "game/screens/hall/HallScene.h"
#include "game/screens/shop/CookingChains.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kPriceTag = "hall/ui_bqjg.png";
constexpr auto kSmallCoin = "ui/ui_jbd_1.png";

// Tested before a single purchase: a tap at 8 buys the ninth, a tap at 9 buys nothing.
constexpr int kMostInStock = 9;
constexpr int kItemsPerShelf = 4;
constexpr float kShelfSpacing = 1.4F;
constexpr float kRollSeconds = 0.7F;
constexpr int kArrowDepth = 10000;

// Any fraction is cut off, so 4.9 would count as 4. The tag, the balance check and the charge all
// use this function and therefore agree.
int priceOf(const FoodInfo& food) { return static_cast<int>(food.price); }

// How many of each ingredient the order still lacks, by id.
std::map<int, int> missingFoods() {
  std::map<int, int> missing;
  for (const auto& [id, count] : gameService().playingGoods().recipe) {
    // With 3 in the recipe and 1 in stock the entry is 2. A covered ingredient gets no entry, so
    // an empty map means that the shopping is done.
    if (const int stock = gameService().getFoodStores(id); stock < count) missing[id] = count - stock;
  }
  return missing;
}

bool getShoppingListIsFinished() { return missingFoods().empty(); }

void addToStores(int id, int count) { gameService().setFoodStores(id, gameService().getFoodStores(id) + count); }

void addPriceTag(Node* item, const FoodInfo& food) {
  Sprite* tag = place(item, kPriceTag, {.at = kBottomCentre, .anchor = Vec2{0.42F, 0}});
  place(tag, Label::create(format("   %d", priceOf(food)), {.size = 14}), {.at = {0.42F, 0.46F}});
  place(tag, kSmallCoin, {.at = {0.3F, 0.45F}});
}

}  // namespace

bool BuyFoodsScene::init() {
  if (!PlayScene::init()) return false;
  addShopWall();
  setUpTitleBar();

  // The list comes before the shelves, because their view is measured from its top edge.
  shoppingList_ = place(this, ShoppingListLayer::create(), {.z = 2});
  shoppingList_->setDelegate(this);
  shoppingList_->getAutoBuyButton()->onTap([this] { autoBuyCallback(); });

  const float listTop = shoppingList_->getTopPartHeight();
  // The view fills what is left between the list's top and the title bar, whose background is
  // counted at 80% of its height.
  const Size view{width(), height() - 0.8F * titleBar()->getTitleBgSprite()->height() - listTop};
  foodListView_ =
      place(this, FoodListScrollView::create(view), {.points = {0, listTop}, .anchor = kBottomLeft, .z = 1});
  loadAllGoods();
  foodListView_->setOffset({});
  // The roll starts after 0.5 s and takes 0.7 s, so touches open at 1.2 s, shortly before the
  // arrow appears at 1.5 s.
  setShoppingEnabled(false);

  scheduleOnce("roll", 0.5F, [this] { loadGoodsAnimation(); });
  scheduleOnce("arrow", 1.5F, [this] { loadGuideIndicator(); });
  return true;
}

void BuyFoodsScene::setUpTitleBar() {
  TitleBarLayer* bar = addTitleBar(this);
  bar->getDailyTaskButton()->setVisible(false);
  bar->getMoreGamsButton()->setVisible(false);
  bar->getSkipButton()->setVisible(false);
  bar->getLeftButton()->onTap([this] { backCallback(); });
  bar->getRightButton()->onTap([this] { nextButtonPreCallback(); });
  // Stock from earlier may already cover the recipe, and then the way forward is open at once.
  bar->getRightButton()->setVisible(getShoppingListIsFinished());
}

void BuyFoodsScene::loadAllGoods() {
  FoodListScrollView::Buttons buttons;
  for (const FoodInfo& food : gameService().getAllFoodsInfo()) {
    // The callback holds its own copy of the food, since it runs long after this loop has ended.
    auto* button =
        Pomeli::MovableButton::create({.normal = food.image, .onTap = [this, food] { buyFoodCallback(food); }});
    addPriceTag(button, food);
    // The arrow later looks up its target here by ingredient.
    foodButtons_[food.id] = button;
    buttons.emplace_back(button);
  }
  // The list's top edge overlaps the grid's foot; scrolled to the end, the last shelf stands above it.
  const float hidden = shoppingList_->getCollapsedTop() - shoppingList_->getTopPartHeight();
  foodListView_->putOnShelves(std::move(buttons), kItemsPerShelf, kShelfSpacing, hidden);
}

void BuyFoodsScene::loadShoppingListAnimation() {
  shoppingList_->doJumpAction(0, 0.7F);
  // The jump takes 0.4 s up, 0.7 s of hold and 0.4 s down, so the shelves roll just as the list is
  // back.
  scheduleOnce("roll", 1.5F, [this] { loadGoodsAnimation(); });
}

void BuyFoodsScene::loadGoodsAnimation() {
  foodListView_->scrollTo(foodListView_->topOffset(), kRollSeconds);
  scheduleOnce("open", kRollSeconds, [this] { setShoppingEnabled(true); });
}

void BuyFoodsScene::setShoppingEnabled(bool enabled) {
  foodListView_->setTouchEnabled(enabled);
  shoppingList_->getControlPanel()->setTouchEnabled(enabled);
  shoppingList_->getAutoBuyButton()->setTouchEnabled(enabled);
}

void BuyFoodsScene::buyFoodCallback(const FoodInfo& food) {
  if (PomeliDraw::CPPopLayer::isAnyShowing()) return;
  playButtonSound();
  // The balance is tested before the stock limit, so a player with too few coins gets the alert
  // even for an ingredient that is full.
  if (coinService().getRemainCoins() < priceOf(food)) return showBuyCoinAlert();
  if (gameService().getFoodStores(food.id) >= kMostInStock) return;

  coinService().useCoins(priceOf(food));
  addToStores(food.id, 1);
  shoppingList_->reloadFoodCountInfo(food.id);
  titleBar()->reloadCoins(false);
  showSpent(priceOf(food));
  // The button bounces in just once here; further purchases find it visible already.
  if (!titleBar()->getRightButton()->isVisible() && getShoppingListIsFinished()) showForwardButton();
  loadGuideIndicator();
}

void BuyFoodsScene::autoBuyCallback() {
  if (PomeliDraw::CPPopLayer::isAnyShowing()) return;
  playButtonSound();
  // A snapshot taken before any purchase, so the raised stores below do not change what is being
  // walked through.
  const std::map<int, int> missing = missingFoods();
  int total = 0;
  for (const auto& [id, count] : missing) total += count * priceOf(gameService().getFoodInfoById(id));
  // All or nothing: 2 lacking at 5 coins and 1 at 8 make 18, and with 17 coins nothing is bought.
  if (!coinService().useCoins(total)) return showBuyCoinAlert();

  for (const auto& [id, count] : missing) {
    addToStores(id, count);
    shoppingList_->reloadFoodCountInfo(id);
  }
  titleBar()->reloadCoins(false);
  showForwardButton();
  loadGuideIndicator();
}

void BuyFoodsScene::showSpent(int coins) {
  Label* label = Label::create(format("-   %d", coins), {.size = 20, .outline = {{37, 120, 0}, 2}});
  // Starts transparent over the coin button and above the title bar, fades in, flies to the upper
  // middle and removes itself after 0.8 s.
  place(this, label,
        {.points = titleBar()->getCoinButton()->worldBox().centre(), .z = titleBar()->z() + 1, .opacity = 0});
  place(label, kSmallCoin, {.at = kCentre});
  label->run(sequence(fadeIn(0.2F), delay(0.1F), moveTo(0.5F, at(0.5F, 0.75F)), removeSelf()));
}

void BuyFoodsScene::showForwardButton() {
  Button* forward = titleBar()->getRightButton();
  forward->setVisible(true);
  forward->setScale(0);
  forward->run(easeBounceOut(scaleTo(0.7F, 1)));
}

void BuyFoodsScene::loadGuideIndicator() {
  using Direction = GuideIndicatorSprite::Direction;
  const std::map<int, int> missing = missingFoods();
  // The map is ordered, so the arrow goes to the lacking ingredient with the lowest id. An id
  // without a button on the shelves would make `at` throw.
  Button* item = missing.empty() ? nullptr : foodButtons_.at(missing.begin()->first);
  // While the same ingredient is still short, the arrow stays as it is instead of starting anew.
  if (item && guideIndicator_ && guideIndicator_->parent() == item) return;

  discard(guideIndicator_);
  guideIndicator_ = GuideIndicatorSprite::create(item ? Direction::kDown : Direction::kUp);
  // The arrow stands by its tail, so it starts this far back from what it points at.
  const float reach = guideIndicator_->reach();
  if (item) {
    // As a child of the goods button the arrow belongs to that item, and the check above
    // recognises it by its parent.
    place(item, guideIndicator_, {.at = {0.5F, 0.6F}, .points = {0, reach}, .z = kArrowDepth});
  } else {
    const Button* forward = titleBar()->getRightButton();
    // The tail lies below the button: with a height of 100 and a reach of 30 it is 70 under the
    // button's position.
    const Vec2 tail = forward->position() - Vec2{0, 0.4F * forward->height() + reach};
    place(this, guideIndicator_, {.points = tail, .z = kArrowDepth});
  }
  guideIndicator_->runJumpAction();
}

void BuyFoodsScene::showBuyCoinAlert() {
  auto* warning = coinAlert_.open(this, WarningPopLayer::create(), {.z = 100});
  if (!warning) return;
  warning->setPictureNotEnough();
  warning->offerChoice([this] { buyPopLayerClose(); }, [this] { buyCoinsCallback(); });
}

void BuyFoodsScene::buyPopLayerClose() {
  playButtonSound();
  coinAlert_.close();
}

void BuyFoodsScene::buyCoinsCallback() {
  playButtonSound();
  // The coin purchase starts only if closing the alert succeeded.
  if (coinAlert_.close()) titleBar()->buyCoinCallback();
}

void BuyFoodsScene::nextButtonPreCallback() {
  leaveAfter(this, 0.6F, [] {
    const GoodsInfo& goods = gameService().playingGoods();
    order().willShowInmobi = true;
    // Must precede the choice of the first scene, which needs the order's variant.
    order().beginCooking(goods);
    stage().replace(firstCookingStep(goods.type), slideInFromRight(0.3F));
  });
}

void BuyFoodsScene::backCallback() {
  leave(this, [] {
    gameService().giveUpPeople(order().profit);
    stage().replace(HallScene::scene(), slideInFromLeft(0.3F));
  });
}

}  // namespace sweetshop
