#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake/art/Bitmap.h"
#include "bake/core/Strings.h"

namespace bake {

/// A colouring card, taken apart into its outline and its regions.
class Card {
 public:
  /// In points.
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;
  /// The index image holds this many times the number of a pixel's region.
  static constexpr int kIndexStep = 5;

  /// `drawing` is a composed SVG document.
  explicit Card(const std::string& drawing);

  int regionCount() const { return static_cast<int>(regions_.size()); }

  /// Throws when there are no regions, too many, or any too small for a finger.
  void check() const;

  const Bitmap& outline() const { return outline_; }
  /// White on that region, counting from 1, and transparent elsewhere.
  Bitmap mask(int region) const;
  Bitmap maskOfAll() const;
  /// Opaque and grey, at one pixel a point.
  Bitmap index() const;
  /// Each region in a pale colour of its own, or in red if it is too small.
  Bitmap preview() const;

 private:
  int regionAtPoint(int x, int y) const;
  /// By region number.
  std::vector<bool> regionsThatFitAFinger() const;
  Bitmap paintRegions(const std::function<uint32_t(int)>& colourOf) const;

  Bitmap outline_;
  Strings regions_;
  /// For each pixel of the outline; zero on the bare paper.
  std::vector<uint8_t> regionOfPixel_;
};

}  // namespace bake
