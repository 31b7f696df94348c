#include "cooking/chocolate/ChocolateSelectCandleScene.h"

#include "cooking/chocolate/ChocolateDecorateScene.h"
#include "cooking/chocolate/ChocolateDisplayScene.h"
#include "cooking/kit/LQTouchableSprite.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kCandle = "mudtorte/zl/lz/zl_lz_lz_%d.png";
constexpr ItemSet kCandles{.count = 10,
                           .thumbnails = "mudtorte/sl/lz/sl_lz_lz_%d.png",
                           .flags = {DuvuzArIAP::isChocolateIAP, DuvuzArIAP::setChocolateIAP},
                           .kind = CBPopLayer::Kind::kCandle};

Scene* decorateAfresh(const GlazedCake& cake) {
  cake.glaze->removeAllChildren();
  return ChocolateDecorateScene::scene(cake);
}

}  // namespace

ChocolateSelectCandleScene::ChocolateSelectCandleScene(const GlazedCake& cake)
    : PickerScene({.background = kKitchenWall,
                   .back = {.scene = [cake] { return decorateAfresh(cake); }, .sound = {}},
                   .next = {.scene = [cake] { return ChocolateDisplayScene::scene(cake); }, .sound = {}},
                   .coinBagPlace = VideoGetCoin::Place::kHigh}),
      cake_(cake) {}

bool ChocolateSelectCandleScene::init() {
  if (!PickerScene::init()) return false;
  addCounter();
  cake_.moveInto(bottomLayer());
  for (Node* topping : cake_.glaze->children()) {
    if (dynamic_cast<LQTouchableSprite*>(topping) && topping->isTouchEnabled()) newestTopping_ = topping;
  }
  refresh_ = addUndoButton(
      0.4F * height(), [this] { RefreshCallback(); }, ControlEvent::kDown);
  refresh_->setVisible(false);
  addItemBar(kCandles);
  return true;
}

void ChocolateSelectCandleScene::itemTapped() { playSubButtonSound(); }

void ChocolateSelectCandleScene::itemPicked(int index) {
  refresh_->setVisible(true);
  const std::string picture = format(kCandle, index + 1);
  if (candle_) return candle_->setTexture(picture);
  candle_ = place(cake_.glaze, LQTouchableSprite::spriteWithFileName(picture),
                  {.at = kCentre, .anchor = kBottomCentre, .z = 10});
  letNewestToppingMove(false);
}

void ChocolateSelectCandleScene::RefreshCallback() {
  discard(candle_);
  refresh_->setVisible(false);
  letNewestToppingMove(true);
}

// Only the newest thing on the cake can be dragged, as while it was decorated: the candle while there is one, and
// otherwise the topping placed last. The candle's grip reaches over the toppings about it, so a touch on what is seen
// of a topping there would take the candle, not the topping.
void ChocolateSelectCandleScene::letNewestToppingMove(bool moves) {
  if (newestTopping_) newestTopping_->setTouchEnabled(moves);
}

}  // namespace sweetshop
