#pragma once

#include <array>

#include "engine/Engine.h"

namespace sweetshop::lq {

// The dialog that asks for one to five stars. It takes every touch until one of its buttons closes it.
class RatingBarLayer : public ColorLayer {
 public:
  static RatingBarLayer* create() { return make<RatingBarLayer>(); }

  RatingBarLayer();

  void showLayer();

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }

 private:
  static constexpr int kStarCount = 5;

  void addStars();
  void onClickStar(int stars);
  static void onClickClose();
  static void onClickOk(int stars);

  Ref<Sprite> panel_;
  Ref<Sprite> comment_;
  std::array<Ref<Sprite>, kStarCount> litStars_;
  int stars_ = kStarCount;
};

}  // namespace sweetshop::lq
