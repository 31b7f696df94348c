#pragma once

#include "coloring/book/CardArtwork.h"
#include "coloring/book/ColorinFillPenType.h"

namespace sweetshop {

// Shows a colouring card and fills its regions: paper at the bottom, then the colours, then the outline.
class ColorinFillCards : public Layer {
 public:
  static ColorinFillCards* create(int width, int height) { return make<ColorinFillCards>(width, height); }

  ColorinFillCards(int width, int height);

  // Starts afresh, with a white crayon. A card that cannot be loaded leaves bare paper.
  void setCard(const PomeliDraw::Card& card);
  void clearCard();

  void setFillColor(Color color) { fillColor_ = color; }
  ColorinFillPenType getColorinFillPenType() const { return penType_; }
  void setColorinFillPenType(ColorinFillPenType type) { penType_ = type; }

  // The outline, in whose space fillWithColorAt takes its point.
  Sprite* getFrameSprite() const { return outline_; }
  // Between the regions it colours the paper.
  void fillWithColorAt(Vec2 point);

 private:
  float scaleToFit(Size picture) const;
  void resetBackgroundSprite(ColorinFillPenType type);
  void fillRegion(const SpriteFrame& region);

  std::optional<CardArtwork> artwork_;
  Ref<Sprite> paper_;
  Ref<RenderTexture> colours_;
  Ref<Sprite> outline_;
  ColorinFillPenType penType_ = ColorinFillPenType::kCrayon;
  Color fillColor_ = kWhite;
};

}  // namespace sweetshop
