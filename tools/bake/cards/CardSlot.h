#pragma once

#include <string>

#include "bake/core/Files.h"

namespace bake {

/// A card's place in the colouring books, and the packaged names that go with it.
struct CardSlot {
  enum class Format {
    /// Numbered region frames, an outline picture and an index image.
    kRegionImage,
    /// One sheet with the outline in it, a list of masks and a grey image.
    kMask,
  };

  /// The slot of the source "art/cards/<book>/<number>-<subject>.svg".
  static CardSlot of(const Path& source);

  Format format = Format::kRegionImage;
  std::string frames;
  /// The outline picture or the mask list, by format.
  std::string second;
  std::string index;
  std::string thumbnail;
  /// The palette colour of its book.
  std::string colour;
};

}  // namespace bake
