/*
 * Measures a text at once and leaves its pixels for later. Each change of size or outline runs
 * layOut, which fixes the label's size, the canvas around it and up to two new textures, one for
 * the letters and one for their edges. Both textures share one canvas, so they line up when draw
 * puts one over the other. They are white and take their colours only in draw.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/widgets/TextBlock.h"

namespace engine {
namespace {

int toPixels(float points) { return static_cast<int>(std::lround(points * kPixelsPerPoint)); }
float toPoints(int pixels) { return static_cast<float>(pixels) / kPixelsPerPoint; }
// Whole points, so that the centre falls between two pixels and a centred label stays crisp.
float toWholePoints(int pixels) { return std::ceil(toPoints(pixels)); }
// The part of the free space that lies before the text. It is negative when the text is larger
// than its box: -20 pixels at 0.5 give -10.
int share(int pixels, float fraction) { return static_cast<int>(std::lround(static_cast<float>(pixels) * fraction)); }

// The label's box with a margin for whatever sticks out of it, in pixels.
struct Canvas {
  PixelSize box;
  int margin = 0;

  PixelSize size() const { return {box.width + 2 * margin, box.height + 2 * margin}; }
};

// The lambda copies all that it uses, because it runs after this function has returned. Image rows
// run down while align.y runs up, hence 1 - align.y.
Texture* rasteriseLater(const TextBlock& block, Canvas canvas, Vec2 align, int stroke) {
  return Texture::create(canvas.size(), [=] {
    Image image(canvas.size().width, canvas.size().height);
    int top = canvas.margin + share(canvas.box.height - block.size().height, 1 - align.y);
    for (const TextBlock::Line& line : block.lines) {
      block.font.draw(line.text, image, canvas.margin + share(canvas.box.width - line.width, align.x), top, stroke);
      top += block.font.lineHeight();
    }
    return std::optional(std::move(image));
  });
}

}  // namespace

Label::Label(std::string_view text, const LabelStyle& style) : TextNode(text), style_(style) {
  Node::setColor(style.color);
  layOut();
}

void Label::setFontSize(float size) {
  style_.size = size;
  layOut();
}

void Label::setOutline(Outline outline) {
  style_.outline = outline;
  layOut();
}

void Label::layOut() {
  const Size box = style_.box;
  const auto block = TextBlock::layOut(text(), toPixels(style_.size), {toPixels(box.width), toPixels(box.height)});
  const PixelSize ink = block.size();
  Node::setSize(
      {box.width > 0 ? box.width : toWholePoints(ink.width), box.height > 0 ? box.height : toWholePoints(ink.height)});

  // The stroke reaches this far to either side of an edge, so it is half the pen's width.
  const int stroke = toPixels(style_.outline.width / 2);
  const int overflow = std::max(0, ink.height - toPixels(height()));
  // Text taller than the box may stick out above or below, so the whole overflow is added on every
  // side. A box of 100 by 40 pixels with a stroke of 3 and no overflow gets a margin of 4 and a
  // canvas of 108 by 48.
  const Canvas canvas{{toPixels(width()), toPixels(height())}, 1 + stroke + overflow};
  canvas_ = {-toPoints(canvas.margin), -toPoints(canvas.margin), toPoints(canvas.size().width),
             toPoints(canvas.size().height)};
  letters_ = rasteriseLater(block, canvas, style_.align, 0);
  edges_ = stroke > 0 ? rasteriseLater(block, canvas, style_.align, stroke) : nullptr;
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
  const Rect whole = Rect::of(canvas_.size());
  // The edges go first, so that the letters cover the inner half of the stroke.
  if (edges_) {
    renderer.drawQuad(*edges_, toWorld, canvas_, whole, premultiplied(style_.outline.color, opacity()), blend());
  }
  renderer.drawQuad(*letters_, toWorld, canvas_, whole, premultiplied(color(), opacity()), blend());
}

}  // namespace engine
