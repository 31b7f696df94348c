#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelSize&) const = default;
};

// Pixels in memory, in rows from the top. Safe to load on any thread.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  // A PNG or a JPEG, with exactly the bytes of the file: not premultiplied. A failure to load is logged.
  static std::optional<Image> load(std::string_view name);
  static std::optional<Image> decode(std::string_view bytes);
  // From the start of a file alone. Nothing for one that is neither format, or is absurdly large.
  static std::optional<PixelSize> measure(std::string_view bytes);

  // As RGB, in the format of the path's extension (".jpg" or ".png"). False when the file could not be written.
  bool save(const std::string& path) const;

  int width() const { return size_.width; }
  int height() const { return size_.height; }
  PixelSize size() const { return size_; }

  Rgba& at(int column, int row) { return pixels_[static_cast<size_t>(row) * size_.width + column]; }
  Rgba at(int column, int row) const { return pixels_[static_cast<size_t>(row) * size_.width + column]; }
  std::span<Rgba> pixels() { return pixels_; }
  std::span<const Rgba> pixels() const { return pixels_; }

  void premultiply();
  void flipVertically();
  bool isOpaque() const;

 private:
  PixelSize size_;
  std::vector<Rgba> pixels_;
};

}  // namespace engine
