#pragma once

#include "coloring/drawing/ButtonChoice.h"
#include "coloring/drawing/PenSettings.h"

namespace sweetshop {

// The colours of one pen, each as a scribble made with it.
class DrawPensListLayer : public ButtonChoice {
 public:
  using PenType = sweetshop::PenType;

  static DrawPensListLayer* create(float width, float height) { return make<DrawPensListLayer>(Size{width, height}); }

  explicit DrawPensListLayer(Size size) : ButtonChoice(size) {}

  void setPenType(PenType type);

 private:
  static std::vector<Button*> cellsFor(PenType type);

  std::optional<PenType> type_;
};

}  // namespace sweetshop
