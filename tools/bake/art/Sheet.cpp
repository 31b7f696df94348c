/*
 * Collects trimmed frames, then packs them into a texture and a property list that says where each
 * lies and how to restore its full size. add() must have taken every frame before pack(), which
 * sorts them, seeks a width, places them and draws. describe() reads the positions that shelve()
 * left in the frames, so it comes last.
 */
#include "bake/art/Sheet.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Files.h"
#include "bake/core/Job.h"
#include "bake/core/PropertyList.h"

namespace bake {
namespace {

constexpr int kPadding = 2;
constexpr int kWidthStep = 64;
constexpr int kLargestSide = 4096;

Path textureOf(const std::string& sheet) { return Path(sheet).replace_extension(".png"); }

/// The visible part with a transparent pixel round it, so that its edge is filtered as in the full picture.
PixelRect trim(const Bitmap& picture) {
  // A visible part 10 wide at x = 5 in a picture 40 wide gives left 4 and width 12. At the
  // picture's own edge there is no pixel to add, and the part stops there.
  const PixelRect visible = picture.visibleRect();
  const int left = std::max(visible.x - 1, 0);
  const int top = std::max(visible.y - 1, 0);
  return {left, top, std::min(visible.x + visible.width + 1, picture.width()) - left,
          std::min(visible.y + visible.height + 1, picture.height()) - top};
}

}  // namespace

Strings Sheet::outputsFor(const std::string& name) {
  return {kPictureFolder + name, kPictureFolder + textureOf(name).string()};
}

void Sheet::add(std::string frameName, const Bitmap& picture) {
  const PixelRect part = trim(picture);
  Bitmap trimmed(part.width, part.height);
  trimmed.draw(picture, part, 0, 0);
  frames_.push_back({std::move(frameName), std::move(trimmed), part, picture.width(), picture.height()});
}

Strings Sheet::pack() {
  // With the tallest first, frames of like height share a shelf and little is wasted above them.
  // Equal heights keep the order in which they were added.
  std::ranges::stable_sort(frames_, std::greater(), [](const Frame& frame) { return frame.part.height; });
  // Starts at the widest frame with its padding, so that any frame fits on a shelf, then widens
  // until the texture is no taller than wide. One frame of 100 by 300 starts at 104 and ends at
  // 360 by 304.
  int width = 0;
  for (const Frame& frame : frames_) width = std::max(width, frame.part.width + 2 * kPadding);
  while (shelve(width) > width && width + kWidthStep <= kLargestSide) width += kWidthStep;
  const int height = shelve(width);
  if (std::max(width, height) > kLargestSide) throw Error("the frames do not fit one texture");

  Bitmap texture(width, height);
  for (const Frame& frame : frames_) texture.draw(frame.trimmed, frame.x, frame.y);
  return {describe(), texture.png()};
}

// Sizes of 30x20, 30x10 and 20x10 at width 64 land at (2, 2), (2, 24) and (34, 24), and the result
// is 36. Each call overwrites the positions of the one before.
int Sheet::shelve(int width) {
  int x = kPadding;
  int y = kPadding;
  int bottom = kPadding;
  for (Frame& frame : frames_) {
    if (x + frame.part.width + kPadding > width) {
      x = kPadding;
      y = bottom;
    }
    frame.x = x;
    frame.y = y;
    x += frame.part.width + kPadding;
    bottom = std::max(bottom, y + frame.part.height + kPadding);
  }
  return bottom;
}

std::string Sheet::describe() const {
  PropertyList list;
  auto frames = list.root().addDictionary("frames");
  for (const Frame& frame : frames_) {
    auto entry = frames.addDictionary(frame.name);
    entry.addInteger("x", frame.x);
    entry.addInteger("y", frame.y);
    entry.addInteger("width", frame.part.width);
    entry.addInteger("height", frame.part.height);
    entry.addInteger("left", frame.part.x);
    entry.addInteger("top", frame.part.y);
    entry.addInteger("fullWidth", frame.fullWidth);
    entry.addInteger("fullHeight", frame.fullHeight);
  }
  // The file name is enough, as textureOf() changes only the extension and so keeps both files in
  // one folder.
  list.root().addString("texture", textureOf(name_).filename().string());
  return list.text();
}

}  // namespace bake
