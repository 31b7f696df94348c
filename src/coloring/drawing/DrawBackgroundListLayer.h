/*
 * Declares a choice of backgrounds that rebuilds its cells when the type changes.
 */
#pragma once

#include "coloring/drawing/ButtonChoice.h"

namespace sweetshop {

// The plain colours, or the wallpapers.
class DrawBackgroundListLayer : public ButtonChoice {
 public:
  // The values serve as segment indexes in DrawBackgroundsMenu, so their order must match the
  // segments there.
  enum class BgType { kPureColor, kImage };

  static DrawBackgroundListLayer* create(float width, float height) {
    return make<DrawBackgroundListLayer>(Size{width, height});
  }

  explicit DrawBackgroundListLayer(Size size) : ButtonChoice(size) {}

  void setBgType(BgType type);

 private:
  static Button* cell(std::string_view thumbnail, Color color, float scale, float frameScale);

  // Empty until the first setBgType, which therefore builds the cells whichever type it is given.
  std::optional<BgType> type_;
};

}  // namespace sweetshop
