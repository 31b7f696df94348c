/*
 * Draws one cell of the shopping list. The constructor builds the parts once; after that
 * `showStock` reads the stores and updates count, colour and tick, so it has to be called after a
 * change of stock.
 */
#include "game/screens/shop/FoodSprite.h"

#include "game/state/GameService.h"

namespace sweetshop {
namespace {

constexpr auto kNeededCell = "hall/hall_yq.png";
constexpr auto kOtherCell = "hall/hall_gq.png";
constexpr auto kTick = "hall/ui_dgt.png";

constexpr Color kTooFew{223, 50, 32};
constexpr Color kEnough{35, 232, 72};
// The bright green needs an edge to be read on paper.
constexpr Outline kEnoughEdge{{28, 88, 45}, 1.4F};
constexpr float kFontSize = 12;
constexpr int kPulseTag = 10088;

}  // namespace

FoodSprite::FoodSprite(const FoodInfo& food, int needed)
    : Sprite(needed > 0 ? kNeededCell : kOtherCell), foodId_(food.id), needed_(needed) {
  place(this, food.image, {.at = kCentre, .scale = 0.5F});
  countLabel_ = place(this, Label::create("0", {.size = kFontSize}), {.at = {0.9F, 0.8F}});
  neededLabel_ = place(this, Label::create(format("/%d", needed), {.size = kFontSize, .color = kBlack}));
  // Half of both widths apart, the two labels touch: widths of 8 and 14 give 11. This is measured
  // with the text "0".
  neededLabel_->setPosition(countLabel_->position() + Vec2{(countLabel_->width() + neededLabel_->width()) / 2, 0});
  doneSprite_ = place(this, kTick, {.at = {0.9F, 0.2F}});
  // Comes last, because it writes to the count label and the tick.
  showStock();
}

void FoodSprite::showStock() {
  const int stock = gameService().getFoodStores(foodId_);
  const bool tooFew = stock < needed_;
  countLabel_->setText(std::to_string(stock));
  countLabel_->setColor(tooFew ? kTooFew : kEnough);
  countLabel_->setOutline(tooFew ? Outline{} : kEnoughEdge);
  // An ingredient outside the recipe needs 0, so it is never too few, and `isNeeded` keeps the
  // tick away from it.
  doneSprite_->setVisible(isNeeded() && !tooFew);
}

void FoodSprite::pulseAfter(float wait) {
  run(sequence(delay(wait), scaleTo(0.1F, 1.4F), scaleTo(0.1F, 1)), kPulseTag);
}

void FoodSprite::setOpacity(int opacity) {
  Sprite::setOpacity(opacity);
  for (Node* part : children()) part->setOpacity(opacity);
}

}  // namespace sweetshop
