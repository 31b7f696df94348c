/*
 * Defines how strokes look, apart from how they are drawn. A canvas asks a brush for its tips when
 * the brush is set and paints with those sprites from then on, so a brush holds settings and no
 * state of a stroke. The type lets the canvas treat chalk, random colour and stamps in their own
 * way.
 */
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace sweetshop::PomeliDraw {

inline constexpr auto kRoundTip = "coloring/brush/pen_brush_1.png";

enum class BrushType { kNormalPen, kLightPen, kDoubleColorPen, kChalk, kRandomColorPen, kStamp, kEraser };

// The sprites that a canvas dabs for a brush. The core stays above the whole stroke until the finger lifts, so that
// the stroke's next outer dabs do not cover it.
struct BrushTips {
  // Painted in this order, one sprite along the whole segment before the next. A random colour pen
  // needs at least one, since the canvas tints the first.
  std::vector<Ref<Sprite>> outer;
  // Null for a brush without a core; the canvas then leaves its second sheet alone.
  Ref<Sprite> core;
};

// How a stroke looks.
class Brush : public Object {
 public:
  BrushType getBrushType() const { return type_; }
  float getScale() const { return scale_; }
  // Takes effect in the next makeTips, so call it before handing the brush to a canvas, which
  // ignores a brush that it already has.
  void setScale(float scale) { scale_ = scale; }

  virtual BrushTips makeTips() const = 0;

 protected:
  explicit Brush(BrushType type) : type_(type) {}

  Sprite* makeTip(std::string_view picture, Color color = kWhite) const;

 private:
  BrushType type_;
  float scale_ = 1;
};

class NormalPen : public Brush {
 public:
  explicit NormalPen(Color color) : Brush(BrushType::kNormalPen), color_(color) {}

  BrushTips makeTips() const override;

 private:
  Color color_;
};

// A glowing highlighter.
class LightPen : public Brush {
 public:
  LightPen(Color main, Color shadow, Color centre)
      : Brush(BrushType::kLightPen), main_(main), shadow_(shadow), centre_(centre) {}

  BrushTips makeTips() const override;

 private:
  Color main_;
  Color shadow_;
  Color centre_;
};

class DoubleColorPen : public Brush {
 public:
  DoubleColorPen(Color outside, Color inside) : Brush(BrushType::kDoubleColorPen), outside_(outside), inside_(inside) {}

  BrushTips makeTips() const override;

 private:
  Color outside_;
  Color inside_;
};

class ChalkPen : public Brush {
 public:
  explicit ChalkPen(Color color) : Brush(BrushType::kChalk), color_(color) {}

  BrushTips makeTips() const override;

 private:
  Color color_;
};

class RandomColorPen : public Brush {
 public:
  RandomColorPen() : Brush(BrushType::kRandomColorPen) {}

  BrushTips makeTips() const override;
};

// Dabs its picture once where a touch begins; moving the finger adds nothing.
class Stamp : public Brush {
 public:
  explicit Stamp(std::string fileName) : Brush(BrushType::kStamp), fileName_(std::move(fileName)) {}

  BrushTips makeTips() const override;

 private:
  std::string fileName_;
};

class Eraser : public Brush {
 public:
  Eraser() : Brush(BrushType::kEraser) {}

  BrushTips makeTips() const override;
};

}  // namespace sweetshop::PomeliDraw
