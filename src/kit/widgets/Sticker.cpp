/*
 * Paints a label's outline and shadow into textures and stacks them under the label as children. A
 * setter that changes a value, and every call of setSprite, goes through reload, which drops both
 * textures and builds them from the label as it is now. The border is built first, because the
 * shadow takes its shape from the border where there is one.
 */
#include "kit/widgets/Sticker.h"

#include <algorithm>
#include <cmath>

namespace sweetshop::lq {
namespace {

constexpr int kBorderCopies = 9;

enum Depth { kShadowDepth = 1, kBorderDepth, kLabelDepth };

Rgba toRgba(Color4F color) {
  const auto byte = [](float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
  };
  return premultiplied({byte(color.r), byte(color.g), byte(color.b)}, byte(color.a));
}

Size wholePoints(Size size) { return {std::trunc(size.width), std::trunc(size.height)}; }

// The shape of a sprite or a label, all in one colour. The node is left as it was.
template <class Picture>
RenderTexture* tintedCopy(Picture& node, Color4F color) {
  // The node must sit in the middle of the texture and be visible to be painted, so its own state
  // is saved here and put back after the copy.
  const Vec2 anchor = node.anchor();
  const Vec2 position = node.position();
  const bool visible = node.isVisible();
  const Blend blend = node.blend();

  node.setAnchor(kCentre);
  node.setPosition(node.size().centre());
  node.setVisible(true);
  node.setBlend(kBlendKeepInside);
  RenderTexture* copy = RenderTexture::create(wholePoints(node.size()));
  copy->beginWithClear(toRgba(color));
  node.paint();
  copy->end();

  node.setAnchor(anchor);
  node.setPosition(position);
  node.setVisible(visible);
  node.setBlend(blend);
  return copy;
}

}  // namespace

Sticker::Sticker(Label* label, float borderWidth, Color4F borderColor, Vec2 shadowOffset, Color4F shadowColor)
    : label_(label),
      borderWidth_(borderWidth),
      borderColor_(borderColor),
      shadowOffset_(shadowOffset),
      shadowColor_(shadowColor) {
  reload();
}

void Sticker::setSprite(Label* label) {
  if (label != label_) removeChild(std::exchange(label_, label), Cleanup::kNo);
  reload();
}

void Sticker::reload() {
  discard(border_);
  discard(shadow_);
  if (!label_) return Node::setSize({});

  if (borderWidth_ != 0) border_ = drawBorder();
  Size extent = border_ ? border_->sprite()->size() : label_->size();
  if (shadowOffset_ != Vec2{}) {
    shadow_ = border_ ? tintedCopy(*border_->sprite(), shadowColor_) : tintedCopy(*label_, shadowColor_);
    extent = {shadow_->sprite()->width() + std::abs(std::trunc(shadowOffset_.x)),
              shadow_->sprite()->height() + std::abs(std::trunc(shadowOffset_.y))};
  }
  Node::setSize(extent);

  // Shadow and text each move half the offset from the centre, so the pair fills the node evenly.
  // With an offset of (4, -6) the shadow stands at (2, -3) and the text at (-2, 3).
  const Vec2 half = shadowOffset_ / 2;
  place(this, shadow_, {.at = kCentre, .points = half, .z = kShadowDepth, .visible = label_->isVisible()});
  place(this, border_, {.at = kCentre, .points = -half, .z = kBorderDepth, .visible = label_->isVisible()});
  place(this, label_, {.at = kCentre, .points = -half, .z = kLabelDepth});
}

// Copies of the text in a ring round its own place.
RenderTexture* Sticker::drawBorder() const {
  RenderTexture* text = tintedCopy(*label_, borderColor_);
  const Size ringed{text->sprite()->width() + 2 * borderWidth_, text->sprite()->height() + 2 * borderWidth_};
  RenderTexture* border = RenderTexture::create(wholePoints(ringed));
  border->begin();
  // Nine copies stand 40 degrees apart, the first straight above the centre; together they read as
  // an outline.
  for (int copy = 0; copy < kBorderCopies; ++copy) {
    const float angle = 2 * kPi * static_cast<float>(copy) / kBorderCopies;
    text->setPosition(ringed.centre() + Vec2{std::sin(angle), std::cos(angle)} * borderWidth_);
    text->paint();
  }
  border->end();
  return border;
}

}  // namespace sweetshop::lq
