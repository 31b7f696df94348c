/*
 * Shows a picture where a finger has rubbed. Strokes gather in rubbed_, which isn't cleared
 * between moves, while shown_ is cleared and redrawn from the picture and those strokes.
 * setLotionMaskSpr has to come first; the begin, move and end calls then follow the touch, and
 * moves without a picture are ignored.
 */
#include "cooking/kit/DaubableScar.h"

#include <algorithm>

#include "cooking/kit/Gesture.h"

namespace sweetshop::Pomeli {
namespace {

constexpr auto kBrush = "uiall/uiall_brush_4.png";

constexpr int kMovesPerSegment = 3;
constexpr float kStampsPerBrushWidth = 3;

}  // namespace

DaubableScar::DaubableScar() { setPositionedByAnchor(true); }

void DaubableScar::setLotionMaskSpr(Sprite* picture) {
  picture_ = picture;
  if (!picture) return;
  setSize(picture->size());
  picture->setPosition(size().centre());

  discard(shown_);
  shown_ = place(this, RenderTexture::create(size()), {.at = kCentre, .z = 2});

  brush_ = Sprite::create(kBrush);
  brush_->setColor(kBlack);
  rubbed_ = RenderTexture::create(size());
  rubbed_->setPosition(size().centre());
  rubbed_->sprite()->setBlend(kBlendKeepInside);
}

void DaubableScar::beginScarDaubAtWorldPoint(Vec2 point) {
  lastPoint_ = toLocal(point);
  moves_ = 0;
}

void DaubableScar::moveScarDaubAtWorldPoint(Vec2 point) {
  // The first two moves of three are just counted. The third draws a line back to where the last
  // segment ended, so the strokes join up.
  if (!picture_ || ++moves_ % kMovesPerSegment != 0) return;
  const Vec2 previous = std::exchange(lastPoint_, toLocal(point));

  rubbed_->begin();
  drawLine(lastPoint_, previous, brush_, static_cast<int>(brush_->width() / kStampsPerBrushWidth));
  rubbed_->end();

  shown_->beginWithClear();
  picture_->paint();
  rubbed_->paint();
  shown_->end();
}

void DaubableScar::endScarDaub() { notify(finished_); }

void DaubableScar::drawLine(Vec2 from, Vec2 to, Sprite* brush, int spacing, bool randomRotation,
                            std::vector<Vec2>* outPoints) {
  // At least 1, so a finger that stays put still leaves a stamp and nothing is divided by zero. A
  // line of 25 with a spacing of 10 is stamped at 0, 10 and 20.
  const float length = std::max(distance(from, to), 1.0F);
  for (int along = 0; along < static_cast<int>(length); along += std::max(spacing, 1)) {
    brush->setPosition(mix(from, to, static_cast<float>(along) / length));
    if (randomRotation) brush->setRotation(static_cast<float>(randomInt(0, 359)));
    brush->paint();
    if (outPoints) outPoints->push_back(brush->position());
  }
}

}  // namespace sweetshop::Pomeli
