/*
 * Shows five recent stamps in one row, starting with the first five of the catalogue, and leaves
 * the choosing and the order to RecentStrip.
 */
#pragma once

#include "coloring/book/RecentStrip.h"

namespace sweetshop {

// The stamps used last.
class ColoringComStampBoard : public RecentStrip {
 public:
  static ColoringComStampBoard* create(ChoiceCallback onChoice) {
    return make<ColoringComStampBoard>(std::move(onChoice));
  }

  explicit ColoringComStampBoard(ChoiceCallback onChoice) : RecentStrip({0, 1, 2, 3, 4}, std::move(onChoice)) {}

  bool init() override {
    addRow(PDChangeColorMenuItem::createCell, 1, {26, -2});
    return true;
  }

  void setCurStemp(int index) { setCurrent(index); }

 private:
  // Uses setStamp, not setSteadyStamp, so the chosen stamp is drawn larger here, unlike on the
  // full board.
  void show(PDChangeColorMenuItem& item, int index) const override { item.setStamp(index); }
};

}  // namespace sweetshop
