/*
 * Lets the player put toppings from four categories on a base node. A category button stores
 * category_ and fills the grid, whose cells are built by itemInScrollViewAtIndex; itemPicked then
 * places the chosen topping, and undo takes all of them off together. The grid's callbacks read
 * category_, so it must not change while the grid is open. A step calls decorate once its base
 * exists, since that call creates the row, the hint, the undo button and the grid.
 */
#include "cooking/kit/ToppingsScene.h"

#include "cooking/kit/ItemsListPopLayer.h"
#include "cooking/kit/LQTouchableSprite.h"
#include "kit/Sounds.h"
#include "kit/widgets/KrMenuLockItemImage.h"

namespace sweetshop {
namespace {

// What sets one category apart from another. `toppings` is a file name pattern filled in with the
// index plus one, so index 0 uses picture 1.
struct Category {
  const char* button;
  const char* buttonPressed;
  const char* thumbnails;
  const char* toppings;
  DuvuzArIAP::Family flags;
  int tagBase;
};

using Flags = DuvuzArIAP;

// clang-format off
constexpr std::array<Category, kToppingCategories> kCategories{{
    {"uiall/ui_kl_1.png", "uiall/ui_kl_2.png", "sl/qt/sl_qt_qt_%d.png", "zl/qt/zl_qt_qt_%d.png",  // Sweets.
     {Flags::isDecorate1IAP, Flags::setDecorate1IAP}, 3000000},
    {"uiall/ui_ny_3.png", "uiall/ui_ny_4.png", "sl/ny/sl_ny_ny_%d.png", "zl/ny/zl_ny_ny_%d.png",  // Creams.
     {Flags::isDecorate2IAP, Flags::setDecorate2IAP}, 6000000},
    {"uiall/ui_sg_1.png", "uiall/ui_sg_2.png", "sl/sg/sl_sg_sg_%d.png", "zl/sg/zl_sg_sg_%d.png",  // Fruit.
     {Flags::isDecorate3IAP, Flags::setDecorate3IAP}, 9000000},
    {"uiall/ui_zs_1.png", "uiall/ui_zs_2.png", "sl/zs/sl_zs_%d.png", "zl/zs/zl_zs_zs_%d.png",     // Ornaments.
     {Flags::isDecorate4IAP, Flags::setDecorate4IAP}, 12000000},
}};
// clang-format on

constexpr std::array kPrices{0, 0, 0, 20, 40, 40, 60, 60, 80, 80, 100, 100};

constexpr int kToppingDepth = 10;
constexpr int kCategoryRowDepth = 20;
constexpr int kGridDepth = 1001;

// The count comes from the price table, so each index below it has a price. The free count of 3
// agrees with the three leading zeros; index 3 is the first to cost coins, 20 of them.
ItemSet itemsOf(const Category& category) {
  return {.count = kPrices.size(),
          .thumbnails = category.thumbnails,
          .flags = category.flags,
          .kind = CBPopLayer::Kind::kTopping,
          .freeCount = 3,
          .price = [](int index) { return kPrices[static_cast<size_t>(index)]; }};
}

// Changes the plan before it reaches the base class, which keeps it and reads the coin bag's place
// in init.
StepPlan withToppingsCoinBag(StepPlan plan) {
  plan.coinBagPlace = VideoGetCoin::Place::kHigh;
  return plan;
}

}  // namespace

ToppingsScene::ToppingsScene(StepPlan plan) : ChoiceScene(withToppingsCoinBag(std::move(plan))) {}

void ToppingsScene::decorate(Node* base, const ToppingsLayout& layout) {
  base_ = base;
  // Stored before the row is built, because addCategoryRow reads its height from layout_.
  layout_ = layout;
  addCategoryRow();
  showHint("decorate_popcake", kCentre);
  addUndoButton(layout.undoAt * kSizeDevice.height, [this] { removeToppings(); });
  // Hidden until itemPicked has placed something to remove.
  undoButton()->setVisible(false);
  grid_ = place(this, ItemsListPopLayer::create(), {.z = kGridDepth});
  // Comes after showHint, because onTouchesBegan uses hint() without testing for null.
  setTouchEnabled(true);
}

void ToppingsScene::addCategoryRow() {
  std::vector<MenuItem*> buttons;
  for (size_t category = 0; category < kCategories.size(); ++category) {
    buttons.push_back(MenuItem::create({.normal = kCategories[category].button,
                                        .selected = kCategories[category].buttonPressed,
                                        .onTap = [this, category] { openCategory(category); }}));
  }
  // Four buttons leave five gaps, counting both ends: with a width of 1000 and buttons of 150,
  // each gap is (1000 - 600) / 5 = 80.
  const float gap = (kSizeDevice.width - kToppingCategories * buttons.front()->width()) / (kToppingCategories + 1);
  categoryRow_ =
      place(bottomLayer(), Menu::create(buttons), {.at = {0.5F, layout_.categoriesAt}, .z = kCategoryRowDepth});
  categoryRow_->alignInRow(gap);
}

void ToppingsScene::onTouchesBegan(Touches /*touches*/) { hint()->setVisible(false); }

void ToppingsScene::openCategory(size_t category) {
  hideHint();
  playSubButtonSound();
  // A second finger can get here under the open grid, or under a dialog that the grid would hide.
  if (grid_->getIsOnShowing() || PomeliDraw::CPPopLayer::isAnyShowing()) return;
  // Set only after the check above, so an open grid keeps its category, and before the grid is
  // filled, because its cells look their items up through it.
  category_ = category;
  grid_->setAllButtons(makeItems(itemsOf(kCategories[category])));
  grid_->reloadData();
  grid_->show(true);
}

MenuItem* ToppingsScene::itemInScrollViewAtIndex(KrScrollView* /*view*/, int index) {
  const ItemSet set = itemsOf(kCategories[category_]);
  MenuItem* cell = KrMenuLockItemImage::createLockItem();
  // The set is captured by value, so a tap uses the items that the cell was built from.
  cell->onTap([this, set, index, cell] { chooseItem(set, index, cell); });
  cell->setTag(index + 1);
  cell->setSize({layout_.cellSide, layout_.cellSide});
  place(cell, set.thumbnail(index), {.at = kCentre});
  return cell;
}

void ToppingsScene::itemTapped() { grid_->show(false); }

void ToppingsScene::itemPicked(int index) {
  const Category& category = kCategories[category_];
  // Only the newest topping can be dragged.
  if (!toppings_.empty()) toppings_.back()->setTouchEnabled(false);
  // The first pick from a category restarts the numbering at its base, and later picks count on
  // from the last tag. Two sweets get 3000001 and 3000002, a first cream then gets 6000001, and
  // another sweet after it 6000002.
  if (!std::exchange(categoryUsed_[category_], true)) toppingTag_ = category.tagBase;
  toppings_.emplace_back(place(base_, LQTouchableSprite::spriteWithFileName(format(category.toppings, index + 1)),
                               {.at = layout_.spots[category_], .z = kToppingDepth, .tag = ++toppingTag_}));
  undoButton()->setVisible(true);
}

void ToppingsScene::removeToppings() {
  // The list is emptied as it is handed over, so the next pick finds no earlier topping to
  // disable. The used categories are not reset, so tags go on counting after an undo.
  for (Node* topping : std::exchange(toppings_, {})) topping->removeFromParent();
  undoButton()->setVisible(false);
}

}  // namespace sweetshop
