/*
 * Lays out the ingredients on the clipboard and moves it between its collapsed and its full
 * position. The layout yields two heights, and either position puts one of them on the window's
 * bottom edge. Slides and jumps carry separate tags, by which a new movement is refused while
 * another runs. The delegate hears of the list before it rises and after it has sunk.
 */
#include "game/screens/shop/ShoppingListLayer.h"

#include "game/screens/ButtonBehindDialogs.h"
#include "game/state/GameService.h"

namespace sweetshop {
namespace {

constexpr auto kClipboard = "hall/ui_slb.png";
constexpr auto kSeparator = "hall/hall_line.png";
constexpr auto kAutoBuy = "hall/hall_auto.png";
constexpr auto kInvisible = "uiall/invisable.png";

constexpr int kPanelPriority = -128;
constexpr int kMoveTag = 10086;
constexpr int kJumpTag = 10087;
constexpr float kSlideSeconds = 0.4F;
constexpr float kSlideEase = 3;
constexpr float kGlimpseSeconds = 0.6F;

constexpr int kColumns = 4;
constexpr float kRows = 6;
// Between the recipe's rows and the others, in rows.
constexpr float kGap = 0.3F;

}  // namespace

bool ShoppingListLayer::init() {
  bgSprite_ = place(this, kClipboard, {.at = kCentre});
  loadDataInfo();
  // `isFull_` starts as true, so that this first collapse is not dismissed as no change. It needs
  // the lines that `loadDataInfo` has just set.
  showFull(false, false);

  controlPanel_ = ButtonBehindDialogs::create(
      {.normal = kInvisible, .size = bgSprite_->size(), .priority = kPanelPriority, .onTap = [this] {
         swithShowOrHide();
       }});
  place(bgSprite_, controlPanel_, {.at = kCentreLeft, .points = {width() / 2, 0}});

  // The control panel spans the whole clipboard, this button included, so the two have different
  // priorities.
  autoBuyButton_ = ButtonBehindDialogs::create({.normal = kAutoBuy, .priority = kPanelPriority - 1});
  place(bgSprite_, autoBuyButton_, {.at = {0.2F, 0.92F}});
  autoBuyButton_->run(forever(sequence(delay(0.8F), scaleTo(0.2F, 1.2F), scaleTo(0.2F, 1), delay(0.5F))));
  return true;
}

void ShoppingListLayer::loadDataInfo() {
  const std::map<int, int>& recipe = gameService().playingGoods().recipe;
  // Rounds up: 5 ingredients take 2 rows, none take 0.
  const int neededRows = (static_cast<int>(recipe.size()) + kColumns - 1) / kColumns;
  const Vec2 corner = bgSprite_->at(0.151F, 0.112F);
  const Size cell{0.717F * bgSprite_->width() / kColumns, 0.764F * bgSprite_->height() / (kRows + kGap)};

  int neededSlot = 0;
  // The others start on a fresh row: after 5 needed ones at slot 8, with slots 5 to 7 left blank.
  int otherSlot = neededRows * kColumns;
  for (const FoodInfo& food : gameService().getAllFoodsInfo()) {
    const bool needed = recipe.contains(food.id);
    const int slot = needed ? neededSlot++ : otherSlot++;
    const auto column = static_cast<float>(slot % kColumns);
    const auto row = static_cast<float>(slot / kColumns);
    // Rows are counted from the top but heights from the bottom. With 2 needed rows these lie at
    // 5.8 and 4.8 cell heights above the corner, and the first other row at 3.5.
    const Vec2 centre = corner + cell.at(column + 0.5F, kRows - 0.5F - row + (needed ? kGap : 0));
    FoodSprite* sprite = FoodSprite::create(food, needed ? recipe.at(food.id) : 0);
    foodSprites_[food.id] = place(bgSprite_, sprite, {.points = centre});
  }

  bottomLine_ = corner.y;
  // The middle of the gap: with 2 needed rows 4.15 cell heights, between 4.3 and 4.0.
  separatorLine_ = corner.y + (kRows - static_cast<float>(neededRows) + kGap / 2) * cell.height;
  place(bgSprite_, kSeparator, {.at = {0.535F, 0}, .points = {0, separatorLine_}});
}

float ShoppingListLayer::getTopPartHeight() const { return getCollapsedTop() - 0.045F * height(); }

void ShoppingListLayer::showFull(bool full, bool animated) {
  // A second tap during a slide is dropped, and so is any request during a jump.
  if (full == isFull_ || bgSprite_->hasAction(kJumpTag) || (animated && bgSprite_->hasAction(kMoveTag))) return;
  isFull_ = full;
  // The line comes to lie on the window's bottom edge.
  const Vec2 target{width() / 2, bgSprite_->height() / 2 - (full ? bottomLine_ : separatorLine_)};

  if (!animated) {
    bgSprite_->setPosition(target);
    return full ? announceFullList() : jumpActionFinished();
  }
  ActionPtr slide = easeInOut(kSlideEase, moveTo(kSlideSeconds, target));
  if (full) {
    announceFullList();
  } else {
    // The all-clear waits for the end of the slide, so the shelves stay untouchable while the list
    // still covers them.
    slide = sequence(std::move(slide), call([this] { jumpActionFinished(); }));
  }
  bgSprite_->run(std::move(slide), kMoveTag);
}

void ShoppingListLayer::doJumpAction(float distance, float hold) {
  if (bgSprite_->hasAction(kJumpTag) || bgSprite_->hasAction(kMoveTag)) return;
  announceFullList();
  const float wholeWay = separatorLine_ - bottomLine_;
  const float rise = distance == 0 ? wholeWay : distance;
  // Time shrinks with the distance: half the way takes 0.2 s. `isFull_` is left alone, since the
  // list returns to where it was.
  const auto slideBy = [&](float y) { return easeInOut(kSlideEase, moveBy(kSlideSeconds * rise / wholeWay, {0, y})); };
  bgSprite_->run(sequence(slideBy(rise), delay(hold), slideBy(-rise), call([this] { jumpActionFinished(); })),
                 kJumpTag);
}

void ShoppingListLayer::reloadFoodCountInfo(int foodId) {
  FoodSprite* cell = foodSprites_.at(foodId);
  cell->showStock();
  if (!cell->isNeeded()) doJumpAction(0, kGlimpseSeconds);
  // For an ingredient below the line the pulse waits 0.6 s: the rise takes 0.4 s, and the list
  // then holds until 1.0 s.
  cell->pulseAfter(cell->isNeeded() ? 0 : kGlimpseSeconds);
}

void ShoppingListLayer::announceFullList() {
  if (delegate_) delegate_->fullListWillAppear(this);
}

void ShoppingListLayer::jumpActionFinished() {
  if (delegate_) delegate_->fullListDidDisappear(this);
}

}  // namespace sweetshop
