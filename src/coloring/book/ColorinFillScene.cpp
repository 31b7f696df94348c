/*
 * Builds the colouring screen and keeps its controls in step with the drawing board. Taps on the
 * bars and boards end in usePen, useColor or useStamp, which pass the choice to each control that
 * shows it and then to the board. Those methods also set the board's draw type, so picking a
 * colour returns to filling and picking a stamp returns to stamping. showBoardsFor separately
 * decides which pair of strip and board is in sight.
 */
#include "coloring/book/ColorinFillScene.h"

#include "bridge/PXLoadingIndicator.h"
#include "coloring/book/ColorinBooksScene.h"
#include "coloring/book/ColorinPenPopLayer.h"
#include "coloring/book/DrawSaveMenu.h"
#include "coloring/book/ToolButtons.h"

namespace sweetshop {
namespace {

constexpr auto kToolSheet = "coloring/ui/coloring_fill.plist";
constexpr auto kDesk = "coloring/ui/draw_dbmb.png";
constexpr auto kClear = "draw_sx.png";
constexpr auto kSave = "draw_xz.png";

constexpr float kTopBarHeight = 58;
constexpr float kStripHeight = 62;
constexpr int kToolsDepth = 1;

void slide(RecentStrip& strip, ColoringColorSelectBoard& board, bool intoSight) {
  // A slide still under way is stopped first, or two moves would pull the strip to different
  // heights.
  strip.stopAllActions();
  strip.run(easeInOut(1.8F, moveTo(0.4F, {strip.x(), intoSight ? 0 : -kStripHeight})));
  intoSight ? board.showWithAnim() : board.hideWithAnim();
}

}  // namespace

bool ColorinFillScene::init() {
  if (!KrIAPScene::init()) return false;
  textures().purgeUnused();
  for (const char* sheet : {kCommonSheet, kToolSheet, kStampSheet}) spriteFrames().loadSheet(sheet);

  place(this, kDesk, {.at = kCentre, .z = -1, .scale = width() / pictureSize(kDesk).width});
  // The order matters: the top bar reads the current stamp from the stamp strip, and useColor
  // needs the board, the colour boards and the pen button.
  addBoard();
  addBottomBoards();
  addTopBar();
  useColor(colorStrip_->current());
  showBoardsFor(ColorinBoardDrawType::kFill);
  // Hidden last, once the whole screen has been built.
  PXLoadingIndicator::hideLoadingIndicator();
  return true;
}

void ColorinFillScene::addBoard() {
  // The board is 4 to 3 with a margin of 5 on either side. A width of 320 gives 310 by 232.5,
  // which the cast cuts to 232. The offset from the centre is then (-155, -114.25): half the
  // board's size to the left and down, and 2 up, because the strip below is 4 taller than the bar
  // above.
  const float boardWidth = width() - 10;
  const float boardHeight = boardWidth * 3 / 4;
  board_ = place(this, ColorinBoard::create(static_cast<int>(boardWidth), static_cast<int>(boardHeight)),
                 {.at = kCentre, .points = Vec2{-boardWidth, kStripHeight - kTopBarHeight - boardHeight} / 2});
  board_->setCard(card_);
}

void ColorinFillScene::addBottomBoards() {
  // The strip and the full board of a kind share one callback, so a choice made on either reaches
  // both.
  const auto onColor = [this](int index) { useColor(index); };
  const auto onStamp = [this](int index) { useStamp(index); };
  colorStrip_ = ColoringCommonColorBoard::create(onColor);
  colorBoard_ = ColoringColorSelectBoard::create(onColor, ColorSelectBoardType::kColors);
  stampStrip_ = ColoringComStampBoard::create(onStamp);
  stampBoard_ = ColoringColorSelectBoard::create(onStamp, ColorSelectBoardType::kStamps);
  for (Node* board : std::initializer_list<Node*>{colorStrip_, colorBoard_, stampStrip_, stampBoard_}) {
    place(this, board, {.points = {(width() - board->width()) / 2, 0}, .z = kToolsDepth});
  }
}

void ColorinFillScene::addTopBar() {
  penButton_ = ColorinFillScenePenButton::create([this] { pressPen(); });
  stampButton_ = stampToolButton(stampStrip_->current(), [this] { pressStamp(); });
  MenuItem* back = toolButton({{kBackPicture}}, {{kBackPicture}}, [this] { goBack(); });
  MenuItem* clear = toolButton({{kToolPlate}, {kClear}}, {{kLitToolPlate}, {kClear}}, [this] { board_->clearBoard(); });
  MenuItem* save = toolButton({{kSave}}, {{kSave}}, [this] { pressSave(); });
  save->run(heartbeat());

  Menu* bar = place(this, Menu::create({back, penButton_, stampButton_, clear, save}),
                    {.at = kTopLeft, .points = {0, -kTopBarHeight}, .z = kToolsDepth});
  // Five equal cells, with each button in the middle of its own: at a width of 320 the cells are
  // 64 wide and the buttons sit at 32, 96, 160, 224 and 288. The order is that of the list given
  // to the menu.
  const Size cell{width() / 5, kTopBarHeight};
  float column = 0.5F;
  for (Node* button : bar->children()) button->setPosition(cell.at(column++, 0.5F));
}

void ColorinFillScene::goBack() {
  leave(this, [] { stage().replace(ColorinBooksScene::scene(), slideInFromLeft(0.25F)); });
}

// Returns to filling at once, even if the chooser is closed without a choice; the pen and colour
// then stay as they were.
void ColorinFillScene::pressPen() {
  board_->setDrawType(ColorinBoardDrawType::kFill);
  stampButton_->unselected();
  penButton_->selected();
  auto* chooser = ColorinPenPopLayer::create([this](ColorinFillPenType type) { usePen(type); });
  // Told before it opens, so that the pen in use is already ticked and disabled.
  chooser->setFillBoardPenType(board_->getFillPenType());
  openPanel(chooser);
  showBoardsFor(ColorinBoardDrawType::kFill);
}

void ColorinFillScene::pressStamp() {
  stampButton_->selected();
  penButton_->unselected();
  showBoardsFor(ColorinBoardDrawType::kStamp);
  // Picks the current stamp again, which switches the board to stamping and gives it the brush.
  useStamp(stampStrip_->current());
}

void ColorinFillScene::pressSave() {
  openPanel(DrawSaveMenu::create([this] { board_->vistScreenShot(ColorinBoard::SaveKind::kAlbum); },
                                 [this] { board_->vistScreenShot(ColorinBoard::SaveKind::kShare); }));
}

void ColorinFillScene::openPanel(DropDownPanel* panel) {
  // Closing goes through the slot that opened the panel, and both kinds of panel share that slot.
  panel->onClose([this] { popUp_.close(); });
  popUp_.open(this, panel, {.z = 2, .dropDown = true});
}

void ColorinFillScene::usePen(ColorinFillPenType type) {
  board_->setDrawType(ColorinBoardDrawType::kFill);
  board_->setFillPenType(type);
  colorStrip_->setPenType(type);
  // This also lights the pen button.
  penButton_->setColorinFillPenType(type);
}

void ColorinFillScene::useColor(int index) {
  colorStrip_->setCurColor(index);
  colorBoard_->setCurColor(index);
  penButton_->setPenColor(index);
  // The draw type is set here too, since a colour only matters to filling.
  board_->setDrawType(ColorinBoardDrawType::kFill);
  board_->setFillColor(catalogue().getUsedColorAtIndex(index));
}

void ColorinFillScene::useStamp(int index) {
  stampStrip_->setCurStemp(index);
  stampBoard_->setCurColor(index);
  stampButton_->setStamp(index);
  board_->setDrawType(ColorinBoardDrawType::kStamp);
  board_->setBrush(make<PomeliDraw::Stamp>(stampPicture(index)));
}

void ColorinFillScene::showBoardsFor(ColorinBoardDrawType type) {
  // One type can match only one of the two calls, so as one pair slides in the other slides out.
  slide(*colorStrip_, *colorBoard_, type == ColorinBoardDrawType::kFill);
  slide(*stampStrip_, *stampBoard_, type == ColorinBoardDrawType::kStamp);
}

}  // namespace sweetshop
