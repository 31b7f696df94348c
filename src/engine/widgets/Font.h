#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// The game's one typeface at one size, with a second behind it for the characters that it lacks. All in pixels.
class Font {
 public:
  explicit Font(int size) : size_(size) {}

  int size() const { return size_; }
  int lineHeight() const;
  int widthOf(std::u32string_view line) const;

  // Draws a line in white, premultiplied, with its top-left corner at that pixel. With a `stroke` it draws not the
  // letters but their edges, that far to either side.
  void draw(std::u32string_view line, Image& image, int left, int top, int stroke = 0) const;

 private:
  int size_;
};

}  // namespace engine
