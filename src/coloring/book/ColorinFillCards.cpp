/*
 * Colours a card by stamping one filled region after another into a render texture that lies
 * between the paper and the outline. setCard has to come first: it loads the artwork and makes
 * that texture, and without artwork a tap or a clear leaves the colours alone. A new pen or colour
 * shows only at the next fill.
 */
#include "coloring/book/ColorinFillCards.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr int kPaperDepth = 1;
constexpr int kColoursDepth = 2;
constexpr int kOutlineDepth = 3;

const char* textureOf(ColorinFillPenType type) {
  return type == ColorinFillPenType::kCrayon ? "ColoringRes/crayonbrush.png" : "ColoringRes/canbrush.png";
}

void paintAt(Vec2 point, const SpriteFrame& picture, Blend blend = {}, Color color = kWhite) {
  auto* sprite = make<Sprite>(picture);
  sprite->setPosition(point);
  sprite->setBlend(blend);
  sprite->setColor(color);
  sprite->paint();
}

}  // namespace

ColorinFillCards::ColorinFillCards(int width, int height) {
  setSize({static_cast<float>(width), static_cast<float>(height)});
  paper_ = place(this, Sprite::create(), {.at = kCentre, .z = kPaperDepth});
  outline_ = place(this, Sprite::create(), {.at = kCentre, .z = kOutlineDepth});
}

void ColorinFillCards::setCard(const PomeliDraw::Card& card) {
  // Reset before the paper, which resetBackgroundSprite tints with this colour.
  fillColor_ = kWhite;
  penType_ = ColorinFillPenType::kCrayon;
  resetBackgroundSprite(penType_);

  discard(colours_);
  artwork_ = CardArtwork::load(card);
  outline_->setFrame(artwork_ ? artwork_->outline : SpriteFrame{});
  if (!artwork_) return;

  // The last region's size serves for the whole card, so loaded artwork needs at least one region.
  const Size cardSize = artwork_->regions.back().size;
  outline_->setScale(scaleToFit(cardSize));
  colours_ =
      place(this, RenderTexture::create(cardSize), {.at = kCentre, .z = kColoursDepth, .scale = outline_->scale()});
  clearCard();
}

void ColorinFillCards::clearCard() {
  paper_->setColor(kWhite);
  if (!artwork_) return;
  colours_->beginWithClear();
  for (const SpriteFrame& shape : artwork_->blank) paintAt(outline_->size().centre(), shape);
  colours_->end();
}

void ColorinFillCards::fillWithColorAt(Vec2 point) {
  const std::optional<int> region = artwork_ ? artwork_->regionAt(point) : std::nullopt;
  if (!region) return;
  // Region 0 is the paper; the others count from 1, so region 3 is regions[2].
  if (*region == 0) return resetBackgroundSprite(penType_);
  fillRegion(artwork_->regions[*region - 1]);
}

float ColorinFillCards::scaleToFit(Size picture) const {
  // The smaller ratio wins so that the whole picture fits: 600 by 300 in a layer of 300 by 225
  // gives min(0.5, 0.75) = 0.5.
  return std::min(width() / picture.width, height() / picture.height);
}

void ColorinFillCards::resetBackgroundSprite(ColorinFillPenType type) {
  paper_->setPicture(textureOf(type));
  paper_->setScale(scaleToFit(paper_->size()));
  paper_->setColor(fillColor_);
}

void ColorinFillCards::fillRegion(const SpriteFrame& region) {
  const Vec2 centre = outline_->size().centre();
  // The fill is built in a texture of its own, shape first and tinted pen texture second, so that
  // the blending does not involve colours already on the card.
  RenderTexture* fill = RenderTexture::create(outline_->size());
  fill->beginWithClear();
  paintAt(centre, region, kBlendReplace);
  paintAt(centre, SpriteFrame::of(textures().get(textureOf(penType_))), kBlendOntoShape, fillColor_);
  fill->end();
  fill->setPosition(centre);
  colours_->stamp(fill);
}

}  // namespace sweetshop
