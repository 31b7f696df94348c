/*
 * Lays out a grid of colours or stamps on a board that moves between three heights: open at 0,
 * collapsed with its top 61 points in sight, and hidden wholly below the edge. A tap on a cell
 * marks it, collapses the board and reports the index. Every move starts with beginMove, which
 * ends the move before and swaps the tabs, so a new move may interrupt an old one.
 */
#include "coloring/book/ColoringColorSelectBoard.h"

#include "coloring/ResourcesLoader.h"
#include "coloring/book/ColoringCommonColorBoard.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "coloring/ui/coloring_zkbg.png";
constexpr auto kOpenTab = "coloring_sqic.png";
constexpr auto kCloseTab = "coloring_sqxic.png";
constexpr auto kColoursIcon = "coloring_ysic.png";
constexpr auto kStampsIcon = "coloring_gdic.png";

constexpr Color kBehindStamps{112, 90, 0};
constexpr int kCellsInRow = 6;
// Also the height of the strip above the board, clear but for the tab.
constexpr float kShownWhenCollapsed = 61;
constexpr float kBeat = 2.0F / 15;

}  // namespace

ColoringColorSelectBoard::ColoringColorSelectBoard(ChoiceCallback onChoice, ColorSelectBoardType type)
    : onChoice_(std::move(onChoice)) {
  const bool colours = type == ColorSelectBoardType::kColors;
  Node::setSize(pictureSize(kBoard));
  place(this, kBoard, {.at = kCentre, .z = -999});
  addCells(type);
  addTabs(colours ? kColoursIcon : kStampsIcon);
  // Needs the cells, so it follows addCells.
  setCurColor(colours ? ColoringCommonColorBoard::kFirstColor : 0);
  setY(kShownWhenCollapsed - height());
  // After its own menus, and before what lies under it.
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kMenuPriority);
  setTouchEnabled(true);
}

bool ColoringColorSelectBoard::onTouchBegan(const Touch& touch) {
  // Leaves out the top 61 points, so touches beside the tab pass through. A collapsed board 300
  // high sits at -239, and the rectangle then ends at 0, the bottom edge: it catches nothing on
  // screen.
  return Rect::of(Size{width(), height() - kShownWhenCollapsed}).contains(toLocal(touch.location));
}

void ColoringColorSelectBoard::addCells(ColorSelectBoardType type) {
  const bool colours = type == ColorSelectBoardType::kColors;
  const size_t count = colours ? catalogue().getUsedColors().size() : catalogue().getStampFiles().size();
  Menu* grid = place(this, Menu::create(), {.at = kTopLeft, .points = {1, -76}, .z = -998});
  for (int index = 0; index < static_cast<int>(count); ++index) {
    PDChangeColorMenuItem* cell = cells_.emplace_back(PDChangeColorMenuItem::createCell());
    cell->setColor(colours ? catalogue().getUsedColorAtIndex(index) : kBehindStamps);
    if (!colours) cell->setSteadyStamp(index);
    cell->onTap([this, index] {
      setCurColor(index);
      closeWithAnim();
      if (onChoice_) onChoice_(index);
    });
    const Size pitch{cell->width() + 1, cell->height() + 1};
    // Rows run downwards, hence the minus sign below: index 8 is in column 2 of row 1, one pitch
    // under the first row.
    const int row = index / kCellsInRow;
    place(grid, cell,
          {.points = pitch.at(static_cast<float>(index % kCellsInRow), static_cast<float>(-row)), .anchor = kTopLeft});
  }
}

void ColoringColorSelectBoard::addTabs(std::string_view icon) {
  Menu* menu = place(this, Menu::create(), {.at = kTopLeft, .points = {0, 2}, .z = -998});
  const auto addTab = [&](std::string_view picture, float iconRise, Callback onTap) {
    const auto look = [&] { return addLayers(stackOf({{picture}}), {{icon}}, 1, {0, iconRise}); };
    return place(menu, swellingItem(look, std::move(onTap)), {.anchor = kTopLeft});
  };
  // Both tabs lie in the same place, and beginMove shows one of them at a time.
  openTab_ = addTab(kOpenTab, -10, [this] { openWithAnim(); });
  closeTab_ = addTab(kCloseTab, 10, [this] { closeWithAnim(); });
  closeTab_->setVisible(false);
}

// Clears every cell rather than tracking the last one. The index must be that of an existing cell,
// as it is not checked.
void ColoringColorSelectBoard::setCurColor(int index) {
  for (PDChangeColorMenuItem* cell : cells_) cell->unselected();
  cells_[index]->selected();
}

void ColoringColorSelectBoard::openWithAnim() {
  constexpr float kRate = 1.5F;
  beginMove(true);
  // Rises 10 too far, dips to -5 and settles at 0, in three beats of 2/15 s, 0.4 s in all.
  // Meanwhile the board stretches to 1.1 of its height and back during the first two beats.
  run(spawn(sequence(easeIn(kRate, moveTo(kBeat, centredAt(10))), moveTo(kBeat, centredAt(-5)),
                     easeOut(kRate, moveTo(kBeat, centredAt(0)))),
            sequence(easeIn(kRate, scaleTo(kBeat, 1, 1.1F)), scaleTo(kBeat, 1))));
}

void ColoringColorSelectBoard::closeWithAnim() { sinkTo(kShownWhenCollapsed - height()); }

void ColoringColorSelectBoard::sinkTo(float y) {
  beginMove(false);
  run(easeInOut(1.8F, moveTo(kBeat, centredAt(y))));
}

// Has to run before the new actions start, because it stops all that are running. The scale is put
// back in case an opening was cut short while stretched.
void ColoringColorSelectBoard::beginMove(bool opening) {
  stopAllActions();
  setScale(1);
  openTab_->setVisible(!opening);
  closeTab_->setVisible(opening);
}

}  // namespace sweetshop
