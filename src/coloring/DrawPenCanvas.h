#pragma once

#include "coloring/Brush.h"

namespace sweetshop::PomeliDraw {

// A transparent sheet that turns brushes into pixels. With touch enabled it follows the finger by itself: the one that
// began the stroke, while other fingers draw nothing.
class DrawPenCanvas : public Sprite {
 public:
  static DrawPenCanvas* create(int width, int height) { return make<DrawPenCanvas>(width, height); }

  DrawPenCanvas(int width, int height);

  Brush* getBrush() const { return brush_; }
  // The brush is read once: changing it afterwards changes nothing.
  void setBrush(Brush* brush);

  // One dab.
  void touchBeganAtPoint(Vec2 point);
  // Dabs up to, but not on, the end point, where the next segment starts.
  void touchMovedAtPoint(Vec2 from, Vec2 to);
  void clear(Rgba color = {});

  void onTouchesBegan(Touches touches) override;
  void onTouchesMoved(Touches touches) override;
  void onTouchesEnded(Touches touches) override;

 protected:
  void onExit() override { endStroke(); }

 private:
  bool uses(BrushType type) const { return brush_->getBrushType() == type; }
  const Touch* strokeFingerIn(Touches touches) const;
  void drawSegment(Vec2 from, Vec2 to);
  void drawLine(Vec2 from, Vec2 to, Sprite& tip) const;
  void endStroke();

  Ref<Brush> brush_;
  BrushTips tips_;
  Ref<RenderTexture> drawing_;
  Ref<RenderTexture> strokeCore_;
  std::optional<Vec2> lastPoint_;
  std::optional<int> finger_;
};

}  // namespace sweetshop::PomeliDraw
