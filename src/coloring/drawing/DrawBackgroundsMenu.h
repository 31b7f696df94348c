#pragma once

#include "coloring/DropDownPanel.h"
#include "coloring/drawing/DrawBackgroundListLayer.h"

namespace sweetshop {

// Plain colours or wallpapers, in the order of BgType.
class DrawBgTypeSegmentedControl : public ButtonChoice {
 public:
  static DrawBgTypeSegmentedControl* create() { return make<DrawBgTypeSegmentedControl>(); }

  DrawBgTypeSegmentedControl();

 private:
  static Button* segment(std::string_view normal, std::string_view selected, std::string_view icon);
};

// Chooses what to draw on, on a copy of the settings. A choice closes it; a change of type alone is not reported.
class DrawBackgroundsMenu : public DropDownPanel {
 public:
  using BgType = DrawBackgroundListLayer::BgType;

  struct DataControl {
    BgType type = BgType::kPureColor;
    int pureColorIndex = 0;
    int imageIndex = 0;
  };

  static DrawBackgroundsMenu* create(const DataControl& data) { return make<DrawBackgroundsMenu>(data); }

  explicit DrawBackgroundsMenu(const DataControl& data);

  const DataControl& getDataControl() const { return data_; }
  void onBgStyleChanged(Callback callback) { onBgStyleChanged_ = std::move(callback); }

 private:
  int& currentIndex() { return data_.type == BgType::kPureColor ? data_.pureColorIndex : data_.imageIndex; }
  void showType(BgType type);
  void chooseBackground();

  DataControl data_;
  Ref<DrawBgTypeSegmentedControl> types_;
  Ref<DrawBackgroundListLayer> backgrounds_;
  Callback onBgStyleChanged_;
};

}  // namespace sweetshop
