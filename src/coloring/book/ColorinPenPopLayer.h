#pragma once

#include "coloring/DropDownPanel.h"
#include "coloring/book/ColorinFillPenType.h"

namespace sweetshop {

// Crayon or paint. A choice closes it.
class ColorinPenPopLayer : public DropDownPanel {
 public:
  using OnChoice = std::function<void(ColorinFillPenType)>;

  static ColorinPenPopLayer* create(OnChoice onChoice) { return make<ColorinPenPopLayer>(std::move(onChoice)); }

  explicit ColorinPenPopLayer(OnChoice onChoice);

  // The pen in use has a tick, and cannot be chosen again.
  void setFillBoardPenType(ColorinFillPenType type);

 private:
  MenuItem* penButton(ColorinFillPenType type, std::string_view plate, std::string_view pen);

  OnChoice onChoice_;
  Ref<MenuItem> crayon_;
  Ref<MenuItem> paint_;
};

}  // namespace sweetshop
