/*
 * Turns touches into dabs on two sheets. drawSegment paints the outer tips on drawing_ and the
 * core on strokeCore_, and endStroke merges the second into the first. lastPoint_ joins one
 * segment to the next, and finger_ keeps other fingers out until the stroke ends.
 */
#include "coloring/DrawPenCanvas.h"

#include <algorithm>

#include "coloring/ResourcesLoader.h"

namespace sweetshop::PomeliDraw {
namespace {

constexpr Color kPencilGrey{166, 166, 166};
// A chalk tip 50 wide at scale 1 is dabbed every 50 / 2.5 = 20 units, which leaves its grain
// visible.
constexpr float kChalkDabsPerWidth = 2.5F;

}  // namespace

DrawPenCanvas::DrawPenCanvas(int width, int height) {
  setSize({static_cast<float>(width), static_cast<float>(height)});
  drawing_ = place(this, RenderTexture::create(size()), {.at = kCentre});
  strokeCore_ = place(this, RenderTexture::create(size()), {.at = kCentre});
  // setBrush refuses null, so from here on brush_ is set, as uses() requires.
  setBrush(make<NormalPen>(kPencilGrey));
}

void DrawPenCanvas::setBrush(Brush* brush) {
  if (!brush || brush == brush_) return;
  brush_ = brush;
  tips_ = brush->makeTips();
}

void DrawPenCanvas::touchBeganAtPoint(Vec2 point) {
  // A segment of no length is treated as one unit long, which gives a single dab.
  drawSegment(point, point);
  lastPoint_ = point;
}

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
  if (!uses(BrushType::kStamp)) drawSegment(from, to);
  lastPoint_ = to;
}

void DrawPenCanvas::clear(Rgba color) {
  drawing_->clear(color);
  strokeCore_->clear(color);
}

void DrawPenCanvas::onTouchesBegan(Touches touches) {
  if (finger_) return;
  finger_ = touches.front().id;
  touchBeganAtPoint(toLocal(touches.front().location));
}

void DrawPenCanvas::onTouchesMoved(Touches touches) {
  const Touch* touch = strokeFingerIn(touches);
  if (!touch) return;
  touchMovedAtPoint(lastPoint_.value_or(toLocal(touch->previousLocation)), toLocal(touch->location));
}

void DrawPenCanvas::onTouchesEnded(Touches touches) {
  if (strokeFingerIn(touches)) endStroke();
}

const Touch* DrawPenCanvas::strokeFingerIn(Touches touches) const {
  // Between strokes finger_ is empty and equals no id, so the result is null.
  const auto touch = std::ranges::find(touches, finger_, &Touch::id);
  return touch == touches.end() ? nullptr : &*touch;
}

void DrawPenCanvas::drawSegment(Vec2 from, Vec2 to) {
  // Picked once for a segment, so its dabs share one colour.
  if (uses(BrushType::kRandomColorPen)) tips_.outer.front()->setColor(catalogue().randomColor());

  drawing_->begin();
  for (Sprite* tip : tips_.outer) drawLine(from, to, *tip);
  drawing_->end();

  if (!tips_.core) return;
  strokeCore_->begin();
  drawLine(from, to, *tips_.core);
  strokeCore_->end();
}

void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, Sprite& tip) const {
  const bool chalk = uses(BrushType::kChalk);
  const int step = chalk ? std::max(static_cast<int>(tip.width() * tip.scale() / kChalkDabsPerWidth), 1) : 1;
  const float length = std::max(distance(from, to), 1.0F);
  // From (0, 0) to (3, 0) the dabs fall on 0, 1 and 2. The end is left to the next segment, which
  // would otherwise paint it twice.
  for (int along = 0; along < static_cast<int>(length); along += step) {
    tip.setPosition(mix(from, to, static_cast<float>(along) / length));
    if (chalk) tip.setRotation(randomFloat(0, 360));
    tip.paint();
  }
}

void DrawPenCanvas::endStroke() {
  finger_.reset();
  // onExit comes here even without a stroke; with no last point there is nothing to merge.
  if (!std::exchange(lastPoint_, std::nullopt)) return;
  // The core must reach the drawing before its sheet is cleared. From then on a new stroke can
  // cover it.
  drawing_->stamp(strokeCore_);
  strokeCore_->clear();
}

}  // namespace sweetshop::PomeliDraw
