#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Pixels as 0xAARRGGBB with the alpha multiplied in, in rows from the top.
class Bitmap {
 public:
  using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  /// Transparent.
  Bitmap(int width, int height);

  /// Draws an SVG document so that it fills the given size.
  static Bitmap render(const std::string& svg, int width, int height);

  static uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  std::span<uint32_t> pixels();
  std::span<const uint32_t> pixels() const { return allPixels(); }

  /// The smallest rectangle round everything that is not transparent; of no size when nothing is.
  PixelRect visibleRect() const;

  Painter painter() { return {cairo_create(surface_.get()), cairo_destroy}; }

  /// Draws `part` of `other` over this one with its top left corner at (x, y).
  void draw(const Bitmap& other, const PixelRect& part, int x, int y);
  void draw(const Bitmap& other, int x, int y) { draw(other, {0, 0, other.width(), other.height()}, x, y); }

  Bitmap resized(int width, int height) const;

  std::string png() const;
  /// Laid on white.
  std::string jpeg() const;

 private:
  std::span<uint32_t> allPixels() const;

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace bake
