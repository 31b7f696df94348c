#pragma once

#include "engine/Engine.h"

namespace sweetshop {

struct BeverageContainerSpriteDelegate {
  Callback didAllBeverageFillInComplete;
  Callback endToFirstBeverageFillIn;
  Callback endToSecendBeverageFillIn;
  Callback endToDrinkBeverage;
  Callback pauseToHalfCoffee;
};

// A drink that rises in a glass a point at a time, may blend into a second one, fizzes, and is drunk again. Set the
// container, the stencil and the beverage, in that order, before anything else.
class CreamBeverageContainerSprite : public Node {
 public:
  // Children with these four tags float on the drink, and sink with it.
  static constexpr int kFirstGarnishTag = 10001;
  static constexpr int kLastGarnishTag = 10004;

  // With two beverages, each fills half the glass.
  static CreamBeverageContainerSprite* createBeverage(float fullHeight, bool twoBeverages = false) {
    return make<CreamBeverageContainerSprite>(fullHeight, twoBeverages);
  }

  CreamBeverageContainerSprite(float fullHeight, bool twoBeverages)
      : fullHeight_(fullHeight), twoBeverages_(twoBeverages) {}

  const BeverageContainerSpriteDelegate& getDelegate() const { return delegate_; }
  void setDelegate(BeverageContainerSpriteDelegate delegate) { delegate_ = std::move(delegate); }

  // It gives the size, and is not shown.
  void setContainer(std::string_view file);
  void setStencil(std::string_view file);
  // `y` is the height from which the drink rises.
  void setBeverage(float y, std::string_view file, bool second);

  void changeStencilPositionY(float y) { clip_->stencil()->setPosition({clip_->width() / 2, y}); }
  void changeStartPosition(float y) { first_->setPosition({clip_->width() / 2, y}); }
  void setStartPositionY(float y) { startHeight_ = y; }

  bool getIsStopForHalf() const { return stopsAtHalf_; }
  void setStopForHalf(bool stops) { stopsAtHalf_ = stops; }
  void startFillFirstBeverageInContainer();
  void startFillSecendBeverageInContainer();
  // After the stop at half.
  void resumeToAll();
  void pauseFillAction() { fillPaused_ = true; }
  void resumeFillAction() { fillPaused_ = false; }

  void startDrinkingAction();
  // Whether the drinking is paused.
  bool getDrinkingActionStatus() const { return drinkingPaused_; }
  void setDrinkingActionStatus(bool paused) { drinkingPaused_ = paused; }
  void pauseDrinkingAction() { drinkingPaused_ = true; }
  void resumeDrinkingAction() { drinkingPaused_ = false; }

  void startBubbleFloatAction();
  void stopAllBubbleFloatAction();

 private:
  float target() const;
  void fillFirstFrom(float risen);
  void fillFirst();
  void fillSecond();
  void drink();
  void sinkGarnish();
  void addBubble();

  BeverageContainerSpriteDelegate delegate_;
  float fullHeight_;
  bool twoBeverages_;
  bool stopsAtHalf_ = false;
  bool firstHalfPending_ = true;
  bool fillPaused_ = false;
  bool drinkingPaused_ = false;

  Sprite* container_ = nullptr;
  ClippingNode* clip_ = nullptr;
  Ref<Sprite> first_;
  Ref<Sprite> second_;
  float startHeight_ = 0;
  float risen_ = 0;
  float secondOpacity_ = 0;
  int sips_ = 0;
};

}  // namespace sweetshop
