#pragma once

#include "coloring/book/PDChangeColorMenuItem.h"

namespace sweetshop {

enum class ColorSelectBoardType { kColors, kStamps };

// Every colour or every stamp, on a board that slides up from the bottom edge. It is open, collapsed so that only its
// tab shows, or hidden; each move ends the one before. A touch on the board itself goes no further, so that it never
// reaches the picture hidden behind it.
class ColoringColorSelectBoard : public Layer {
 public:
  static ColoringColorSelectBoard* create(ChoiceCallback onChoice, ColorSelectBoardType type) {
    return make<ColoringColorSelectBoard>(std::move(onChoice), type);
  }

  ColoringColorSelectBoard(ChoiceCallback onChoice, ColorSelectBoardType type);

  // Of a colour or a stamp alike. Nothing is reported.
  void setCurColor(int index);

  void openWithAnim();
  void closeWithAnim();
  void showWithAnim() { closeWithAnim(); }
  void hideWithAnim() { sinkTo(-height()); }

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addCells(ColorSelectBoardType type);
  void addTabs(std::string_view icon);
  void beginMove(bool opening);
  void sinkTo(float y);
  Vec2 centredAt(float y) const { return {(windowSize().width - width()) / 2, y}; }

  ChoiceCallback onChoice_;
  std::vector<Ref<PDChangeColorMenuItem>> cells_;
  Ref<MenuItem> openTab_;
  Ref<MenuItem> closeTab_;
};

}  // namespace sweetshop
