/*
 * Declares the screen on which one card is coloured. The add methods build it once from init, the
 * press methods answer the top bar, and the use methods spread a choice of pen, colour or stamp
 * over the controls and the board. Colours and stamps are passed about as catalogue indices.
 */
#pragma once

#include "coloring/book/ColorinBoard.h"
#include "coloring/book/ColorinFillScenePenButton.h"
#include "coloring/book/ColoringColorSelectBoard.h"
#include "coloring/book/ColoringComStampBoard.h"
#include "coloring/book/ColoringCommonColorBoard.h"
#include "kit/KrIAPScene.h"

namespace sweetshop {

class DropDownPanel;

// Colouring one card: tools above it, colours or stamps below. Nothing is kept when the player leaves.
class ColorinFillScene : public KrIAPScene {
 public:
  static Scene* scene(const PomeliDraw::Card& card) { return Scene::with(make<ColorinFillScene>(card)); }

  // Takes the card by value, so the scene has its own copy when init hands it to the board.
  explicit ColorinFillScene(PomeliDraw::Card card) : card_(std::move(card)) {}
  bool init() override;

 private:
  void addBoard();
  void addBottomBoards();
  void addTopBar();

  void goBack();
  void pressPen();
  void pressStamp();
  void pressSave();
  void openPanel(DropDownPanel* panel);

  void usePen(ColorinFillPenType type);
  void useColor(int index);
  void useStamp(int index);
  // Moves the boards only; the draw type is set by the callers or the use methods.
  void showBoardsFor(ColorinBoardDrawType type);

  PomeliDraw::Card card_;
  Ref<ColorinBoard> board_;
  Ref<ColoringCommonColorBoard> colorStrip_;
  Ref<ColoringColorSelectBoard> colorBoard_;
  Ref<ColoringComStampBoard> stampStrip_;
  Ref<ColoringColorSelectBoard> stampBoard_;
  Ref<ColorinFillScenePenButton> penButton_;
  Ref<PDChangeColorMenuItem> stampButton_;
  // Holds the pen chooser or the save menu, whichever was opened.
  PopUpSlot popUp_;
};

}  // namespace sweetshop
