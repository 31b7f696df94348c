/*
 * Declares the strip of recent colours, whose choices are catalogue indices and whose pen type
 * decides only which row is seen.
 */
#pragma once

#include "coloring/book/ColorinFillPenType.h"
#include "coloring/book/RecentStrip.h"

namespace sweetshop {

// The colours used last, as crayons or as paint pots.
class ColoringCommonColorBoard : public RecentStrip {
 public:
  // Heads the starting colours here and is also the cell that the full colour board marks at
  // first, so the catalogue needs at least eight colours.
  static constexpr int kFirstColor = 7;

  static ColoringCommonColorBoard* create(ChoiceCallback onChoice) {
    return make<ColoringCommonColorBoard>(std::move(onChoice));
  }

  explicit ColoringCommonColorBoard(ChoiceCallback onChoice);
  bool init() override;

  void setCurColor(int index) { setCurrent(index); }
  void setPenType(ColorinFillPenType type);

 private:
  void show(PDChangeColorMenuItem& item, int index) const override;
  void slide(Menu& row, bool intoSight) const;

  Ref<Menu> crayons_;
  Ref<Menu> pots_;
};

}  // namespace sweetshop
