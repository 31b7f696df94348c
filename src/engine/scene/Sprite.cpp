/*
 * Draws a picture as one textured quad or, when the texture rectangle reaches past the texture's
 * edges, as a grid of repeated tiles. The frame holds a full size, the area within it that has
 * pixels, and the source rectangle in the texture, and these must change together. Sprite space
 * runs upwards while texture rows run downwards, so the drawing code turns the vertical axis over.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Takes one rectangle onto another.
Affine mapping(const Rect& from, const Rect& to) {
  // Neither side of `from` may be zero, as both are divisors.
  const Affine scaling{.a = to.width / from.width, .d = to.height / from.height};
  return Affine::translation(to.origin()) * scaling * Affine::translation(-from.origin());
}

}  // namespace

Sprite::Sprite(SpriteFrame frame) : frame_(std::move(frame)) {
  setAnchor(kCentre);
  Node::setSize(frame_.size);
}

Sprite::Sprite(std::string_view picture) : Sprite(findPicture(picture).value_or(SpriteFrame{})) {
  // A constructor cannot return null, so the failure is kept for init() to report.
  pictureMissing_ = !frame_.texture;
}

void Sprite::setFrame(const SpriteFrame& frame) {
  frame_ = frame;  // A copy reuses the room of the old name, so an animation allocates nothing.
  repeats_ = false;
  setSize(frame_.size);
}

void Sprite::setPicture(std::string_view picture) {
  if (auto frame = findPicture(picture)) setFrame(*frame);
}

void Sprite::setTexture(Texture* texture) { stretchToFit(SpriteFrame::of(texture)); }

void Sprite::setTexture(std::string_view picture) {
  if (auto frame = findPicture(picture)) stretchToFit(std::move(*frame));
}

void Sprite::stretchToFit(SpriteFrame frame) {
  // A sprite that never had a picture has no size worth keeping.
  if (Rect::of(frame_.size).isEmpty()) return setFrame(frame);
  if (frame.texture && !Rect::of(frame.size).isEmpty()) {
    // The trimmed area scales with the size: a 50x50 frame with area {5, 5, 40, 40}, put over an
    // old size of 100x50, gets {10, 5, 80, 40}.
    frame.area = Affine{.a = frame_.size.width / frame.size.width, .d = frame_.size.height / frame.size.height}.bounds(
        frame.area);
  }
  frame.size = frame_.size;
  frame_ = std::move(frame);
  repeats_ = false;
}

void Sprite::setTextureRect(Rect rect) {
  frame_.source = rect;
  frame_.size = rect.size();
  frame_.area = Rect::of(rect.size());
  const Size whole = frame_.texture ? frame_.texture->size() : Size{};
  // The texture's y runs down, so top(), which is y plus height, is the lower edge here.
  repeats_ = rect.x < 0 || rect.y < 0 || rect.right() > whole.width || rect.top() > whole.height;
  setSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (!frame_.texture) return;
  Affine placed = toWorld;
  // The flip turns about the full size, not the trimmed area: with width 100, pixels at 10 to 40
  // land at 60 to 90.
  if (flippedX_) placed = placed * Affine{.a = -1, .tx = frame_.size.width};
  if (flippedY_) placed = placed * Affine{.d = -1, .ty = frame_.size.height};

  const Rgba tint = premultiplied(color(), opacity());
  if (repeats_) {
    drawTiles(renderer, placed, tint);
  } else {
    renderer.drawQuad(*frame_.texture, placed, frame_.area, frame_.source, tint, blend_);
  }
}

void Sprite::drawPart(Renderer& renderer, const Affine& toWorld, const Rect& part, const Rect& area) const {
  // Trimmed margins are not drawn but keep their room: when 0 to 20 is stretched over 0 to 40,
  // pixels at 5 to 15 fill 10 to 30.
  const Rect inked = part.intersection(frame_.area);
  if (!frame_.texture || inked.isEmpty() || area.isEmpty()) return;
  // The negative height pairs the bottom of the area with the lower edge of the source.
  const Rect upturnedSource{frame_.source.x, frame_.source.top(), frame_.source.width, -frame_.source.height};
  renderer.drawQuad(*frame_.texture, toWorld, mapping(part, area).bounds(inked),
                    mapping(frame_.area, upturnedSource).bounds(inked), premultiplied(color(), opacity()), blend_);
}

// Only the tiles in view are drawn, each with texture coordinates of its own, so no precision is lost however far the
// rectangle reaches.
void Sprite::drawTiles(Renderer& renderer, const Affine& toWorld, Rgba tint) const {
  const Size tile = frame_.texture->size();
  const Rect seen = toWorld.inverse().bounds(renderer.viewRect()).intersection(frame_.area);
  if (seen.isEmpty() || Rect::of(tile).isEmpty()) return;

  // Where some tile has its lower-left corner, in the sprite's space.
  const double gridX = -double{frame_.source.x};
  const double gridY = double{frame_.source.y} + frame_.source.height;
  // Rounds down to the tile that covers the corner of the view. With source x -10, tiles 64 wide
  // and the view starting at 0, the grid has a corner at 10 and the first tile starts at -54.
  const double firstX = gridX + std::floor((seen.x - gridX) / tile.width) * tile.width;
  const double firstY = gridY + std::floor((seen.y - gridY) / tile.height) * tile.height;

  Affine fromFirst = toWorld;
  // Worked out in doubles, so that large offsets cancel before the result is narrowed to float.
  fromFirst.tx = static_cast<float>(toWorld.a * firstX + toWorld.c * firstY + toWorld.tx);
  fromFirst.ty = static_cast<float>(toWorld.b * firstX + toWorld.d * firstY + toWorld.ty);
  const Vec2 low{static_cast<float>(std::max(-firstX, 0.0)), static_cast<float>(std::max(-firstY, 0.0))};
  const Vec2 high{static_cast<float>(std::min(frame_.area.width - firstX, seen.right() - firstX + 1)),
                  static_cast<float>(std::min(frame_.area.height - firstY, seen.top() - firstY + 1))};
  const Rect wanted{low.x, low.y, high.x - low.x, high.y - low.y};

  for (int row = 0; static_cast<float>(row) * tile.height < high.y; ++row) {
    for (int column = 0; static_cast<float>(column) * tile.width < high.x; ++column) {
      const Rect cell = Rect::of(tile.at(static_cast<float>(column), static_cast<float>(row)), tile);
      const Rect part = cell.intersection(wanted);
      // Rows count from the cell's top: in a cell 64 high, a part from 0 to 40 starts at source y
      // 24.
      const Rect source{part.x - cell.x, cell.top() - part.top(), part.width, part.height};
      renderer.drawQuad(*frame_.texture, fromFirst, part, source, tint, blend_);
    }
  }
}

}  // namespace engine
