#pragma once

#include "coloring/book/ColorinFillPenType.h"
#include "engine/Engine.h"

namespace sweetshop {

// Shows the crayon or the paint brush in the current colour, lit while taps fill.
class ColorinFillScenePenButton : public MenuItem {
 public:
  static ColorinFillScenePenButton* create(Callback onTap) { return make<ColorinFillScenePenButton>(std::move(onTap)); }

  explicit ColorinFillScenePenButton(Callback onTap);

  // Also lights the button.
  void setColorinFillPenType(ColorinFillPenType type);
  void setPenColor(int index);
  void selected() { showLook(true); }
  void unselected() { showLook(false); }

 private:
  void showLook(bool lit);

  ColorinFillPenType type_ = ColorinFillPenType::kCrayon;
  Color penColor_;
  bool lit_ = true;
};

}  // namespace sweetshop
