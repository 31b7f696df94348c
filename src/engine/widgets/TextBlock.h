#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Font.h"

namespace engine {

// A text broken into lines. All in pixels.
struct TextBlock {
  struct Line {
    std::u32string text;
    int width = 0;
  };

  // Wraps to the box's width, and takes a smaller font when that is what it takes to stay within the box's height or
  // to keep a word whole. A width or height of 0 sets no limit.
  static TextBlock layOut(std::string_view text, int fontSize, PixelSize box);

  PixelSize size() const;

  Font font{1};
  std::vector<Line> lines;
  bool splitsWord = false;
};

}  // namespace engine
