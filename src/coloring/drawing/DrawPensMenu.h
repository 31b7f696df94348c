#pragma once

#include "coloring/DropDownPanel.h"
#include "coloring/drawing/DrawPenTypeSegmentedControl.h"
#include "coloring/drawing/DrawPensListLayer.h"

namespace sweetshop {

// Chooses a pen, its colour and its width, on a copy of the settings. A colour closes it.
class DrawPensMenu : public DropDownPanel {
 public:
  using DataControl = PenSettings;

  static DrawPensMenu* create(const DataControl& data) { return make<DrawPensMenu>(data); }

  explicit DrawPensMenu(const DataControl& data);

  const DataControl& getDataControl() const { return data_; }
  // For a new pen or colour. A new width is not reported.
  void onPenStyleChanged(Callback callback) { onPenStyleChanged_ = std::move(callback); }

 private:
  void showPen();
  void choosePen();
  void chooseColor();
  void chooseWidth();

  DataControl data_;
  Ref<DrawPenTypeSegmentedControl> pens_;
  Ref<DrawPensListLayer> colors_;
  Ref<Slider> slider_;
  Ref<Sprite> widthIndicator_;
  Callback onPenStyleChanged_;
};

}  // namespace sweetshop
