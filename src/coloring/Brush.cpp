/*
 * Builds the sprites that a canvas dabs for a brush, copying the scale and colours in at that
 * moment; the brushes differ in picture, tint, opacity and blend, and in whether they have a core.
 */
#include "coloring/Brush.h"

namespace sweetshop::PomeliDraw {
namespace {

constexpr auto kChalkTip = "coloring/brush/pen_brush_2.png";
constexpr auto kHaloTip = "coloring/brush/pen_brush_3.png";
constexpr auto kGlowTip = "coloring/brush/pen_brush_4.png";

constexpr int kHaloOpacity = 8;

}  // namespace

Sprite* Brush::makeTip(std::string_view picture, Color color) const {
  Sprite* tip = Sprite::create();
  tip->setPicture(picture);
  tip->setScale(scale_);
  tip->setColor(color);
  return tip;
}

BrushTips NormalPen::makeTips() const { return {.outer = {makeTip(kRoundTip, color_)}}; }

BrushTips LightPen::makeTips() const {
  Sprite* halo = makeTip(kHaloTip, shadow_);
  // Nearly transparent, because the dabs of a stroke overlap and add up.
  halo->setOpacity(kHaloOpacity);
  return {.outer = {makeTip(kGlowTip, main_), halo}, .core = makeTip(kRoundTip, centre_)};
}

BrushTips DoubleColorPen::makeTips() const {
  Sprite* rim = makeTip(kRoundTip, outside_);
  // At a brush scale of 1.5 the rim has 3 and the core 1.5, so the outside colour shows as a
  // border.
  rim->setScale(2 * getScale());
  return {.outer = {rim}, .core = makeTip(kRoundTip, inside_)};
}

BrushTips ChalkPen::makeTips() const { return {.outer = {makeTip(kChalkTip, color_)}}; }

// Stays white here; DrawPenCanvas tints it before it draws a segment.
BrushTips RandomColorPen::makeTips() const { return {.outer = {makeTip(kRoundTip)}}; }

BrushTips Stamp::makeTips() const { return {.outer = {makeTip(fileName_)}}; }

BrushTips Eraser::makeTips() const {
  Sprite* rubber = makeTip(kRoundTip);
  rubber->setBlend(kBlendErase);
  return {.outer = {rubber}};
}

}  // namespace sweetshop::PomeliDraw
