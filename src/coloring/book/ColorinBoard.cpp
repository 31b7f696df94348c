/*
 * Turns taps into fills or stamps, and saves or shares the finished picture over a few frames.
 * Everything to be saved hangs under picture_; vistScreenShot() stamps that into a texture and
 * hides it, and update() shows it again and writes the file.
 */
#include "coloring/book/ColorinBoard.h"

#include "bridge/PXSharers.h"
#include "coloring/PictureFile.h"
#include "kit/KrUtilities.h"
#include "kit/Motions.h"

namespace sweetshop {
namespace {

constexpr auto kSparkles = "ColoringRes/magic.plist";

constexpr int kBlinkFrames = 2;

}  // namespace

ColorinBoard::ColorinBoard(int width, int height) {
  setSize({static_cast<float>(width), static_cast<float>(height)});
  picture_ = place(this, ColorLayer::create(kWhite, kOpaque, size()));
  card_ = place(picture_, ColorinFillCards::create(width, height), {.z = 1});
  canvas_ = place(picture_, PomeliDraw::DrawPenCanvas::create(width, height), {.at = kCentre, .z = 2});
  setTouchEnabled(true);
}

void ColorinBoard::clearBoard() {
  card_->clearCard();
  canvas_->clear();
}

const Node* ColorinBoard::touchTargetShowing(const Node& drawn) const {
  return picture_ && drawn.isOrIsIn(*picture_) ? picture_.get() : nullptr;
}

void ColorinBoard::onTouchesBegan(Touches touches) {
  const Vec2 point = KrUtilities::getLocationByTouchesInNode(touches, this);
  if (drawType_ == ColorinBoardDrawType::kFill) {
    card_->fillWithColorAt(KrUtilities::getLocationByTouchesInNode(touches, card_->getFrameSprite()));
  } else {
    canvas_->touchBeganAtPoint(point);
  }
  // The sparkles hang on the board and not on picture_, which keeps them out of a screenshot.
  placeParticles(this, kSparkles, {.points = point, .z = 100});
}

void ColorinBoard::vistScreenShot(SaveKind kind) {
  saveKind_ = kind;
  framesToWait_ = kBlinkFrames;
  // A second request during the wait keeps the picture already taken, but its kind wins and the
  // wait starts over.
  if (screenshot_) return;

  screenshot_ = RenderTexture::create(size());
  screenshot_->stamp(picture_);
  picture_->setVisible(false);
  scheduleUpdate();
}

void ColorinBoard::update(float /*seconds*/) {
  // From 2, the first call leaves 1 and returns; the second reaches 0 and goes on.
  if (--framesToWait_ > 0) return;
  unscheduleUpdate();
  picture_->setVisible(true);

  // Emptying screenshot_ lets the next request take a new picture, even when this write fails.
  const auto path = writePictureFile(*std::exchange(screenshot_, nullptr));
  if (!path) return;
  if (saveKind_ == SaveKind::kAlbum) {
    PXSharers::saveToAlbumWithFile(*path);
  } else {
    PXSharers::shareImage(*path, 690, 190);
  }
}

}  // namespace sweetshop
