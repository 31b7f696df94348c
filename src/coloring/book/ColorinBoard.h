#pragma once

#include "coloring/DrawPenCanvas.h"
#include "coloring/book/ColorinFillCards.h"

namespace sweetshop {

enum class ColorinBoardDrawType { kFill, kStamp };

// The picture being coloured: a card on a white backing, under a canvas for stamps.
class ColorinBoard : public Layer {
 public:
  enum class SaveKind { kAlbum = 1, kShare = 2 };

  static ColorinBoard* create(int width, int height) { return make<ColorinBoard>(width, height); }

  ColorinBoard(int width, int height);

  void setCard(const PomeliDraw::Card& card) { card_->setCard(card); }
  void setFillColor(Color color) { card_->setFillColor(color); }
  ColorinFillPenType getFillPenType() const { return card_->getColorinFillPenType(); }
  void setFillPenType(ColorinFillPenType type) { card_->setColorinFillPenType(type); }
  void setBrush(PomeliDraw::Brush* brush) { canvas_->setBrush(brush); }
  void setDrawType(ColorinBoardDrawType type) { drawType_ = type; }

  void clearBoard();
  // Takes the picture now. The board blinks, and two frames later the host is handed the file.
  void vistScreenShot(SaveKind kind);

  // A tap paints wherever the picture is seen, even at a button's clear edge.
  const Node* touchTargetShowing(const Node& drawn) const override;
  void onTouchesBegan(Touches touches) override;
  void update(float seconds) override;

 private:
  Ref<Node> picture_;
  Ref<ColorinFillCards> card_;
  Ref<PomeliDraw::DrawPenCanvas> canvas_;
  ColorinBoardDrawType drawType_ = ColorinBoardDrawType::kFill;

  Ref<RenderTexture> screenshot_;  // While one waits to be written.
  SaveKind saveKind_ = SaveKind::kAlbum;
  int framesToWait_ = 0;
};

}  // namespace sweetshop
