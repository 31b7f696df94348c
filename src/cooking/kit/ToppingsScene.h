#pragma once

#include <array>

#include "cooking/kit/ChoiceScene.h"
#include "kit/widgets/KrScrollView.h"

namespace sweetshop {

class ItemsListPopLayer;
class LQTouchableSprite;

inline constexpr size_t kToppingCategories = 4;

struct ToppingsLayout {
  // Where a topping of each category appears, in fractions of the node that carries it.
  std::array<Vec2, kToppingCategories> spots{kCentre, kCentre, kCentre, kCentre};
  // In fractions of the reference height.
  float categoriesAt = 0.08F;
  float undoAt = 0.22F;
  float cellSide = 80;  // Of a KrScrollView's cell.
};

// The step in which toppings are picked from four drawers and dragged onto the dish. The screen lays out its dish and
// calls `decorate`. Next settles the order, unless the screen says otherwise.
class ToppingsScene : public ChoiceScene, public KrScrollViewDelegate {
 public:
  explicit ToppingsScene(StepPlan plan);

  void onTouchesBegan(Touches touches) override;

  // The drawers open in the item grid, so a KrScrollView is told of no cells. One that it asks for anyway shows a
  // topping of the drawer that was opened last.
  int numberOfCellInScrollView(KrScrollView* /*view*/) override { return 0; }
  int numberOfCellInARow(KrScrollView* /*view*/) override { return 0; }
  Size sizeOfCellInScrollView(KrScrollView* /*view*/) override { return {}; }
  MenuItem* itemInScrollViewAtIndex(KrScrollView* view, int index) override;
  void clickCloseButtonScrollView() override {}

 protected:
  // The toppings become children of `base`, and travel on with it.
  void decorate(Node* base, const ToppingsLayout& layout = {});
  // Whatever else the base carries stays.
  void removeToppings();
  Menu* categoryRow() const { return categoryRow_; }
  // For firstProTool: the drawer that was opened last.
  int firstProToolOfCategory() const { return 1000 + 100 * static_cast<int>(category_); }

  void nextMenuClick() override { settleOrder(); }

 private:
  void addCategoryRow();
  void openCategory(size_t category);
  void itemTapped() override;
  void itemPicked(int index) override;

  Ref<Node> base_;
  ToppingsLayout layout_;
  Menu* categoryRow_ = nullptr;
  ItemsListPopLayer* grid_ = nullptr;
  size_t category_ = 0;
  std::vector<Ref<LQTouchableSprite>> toppings_;
  std::array<bool, kToppingCategories> categoryUsed_{};
  int toppingTag_ = 0;
};

}  // namespace sweetshop
