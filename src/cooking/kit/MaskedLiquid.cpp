/*
 * Paints a liquid into a canvas and trims it to the shape of a mask. The mask is stamped once, in
 * init, onto a stencil as large as the canvas; each showAt then repaints the whole canvas. Liquid,
 * stencil and erasing layer must be painted in that order, since the last two act on what is
 * already there.
 */
#include "cooking/kit/MaskedLiquid.h"

namespace sweetshop {

MaskedLiquid::MaskedLiquid(std::string_view liquid, std::string_view mask, Size size)
    : liquid_(Sprite::create(liquid)), mask_(Sprite::create(mask)) {
  Node::setSize(size);
}

bool MaskedLiquid::init() {
  if (!liquid_ || !mask_) return false;
  canvas_ = place(this, RenderTexture::create(size()), {.at = kCentre});

  mask_->setPosition(size().centre());
  stencil_ = RenderTexture::create(size());
  stencil_->setPosition(size().centre());
  stencil_->stamp(mask_);
  stencil_->sprite()->setBlend(kBlendKeepInside);
  return true;
}

void MaskedLiquid::showAt(float offset, std::optional<float> surface) {
  liquid_->setPosition(size().centre() + Vec2{0, offset});
  canvas_->beginWithClear();
  liquid_->paint();
  stencil_->paint();
  if (surface) {
    ColorLayer* air = ColorLayer::create(kBlack, kOpaque, size() * 2);
    // The surface counts from the mask's centre, but the canvas from its bottom: with a height of
    // 200, a surface of -30 lies at 70.
    air->setY(height() / 2 + *surface);
    air->setBlend(kBlendErase);
    air->paint();
  }
  canvas_->end();
}

}  // namespace sweetshop
