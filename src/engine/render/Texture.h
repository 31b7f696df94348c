#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/GlName.h"
#include "engine/render/Image.h"

namespace engine {

// The content scale factor.
inline constexpr float kPixelsPerPoint = 2;

// A picture for the GPU. It knows its size from the start but fetches its pixels only when it is first drawn, and
// again after a lost GL context, so what is never seen is never decoded.
class Texture : public Object {
 public:
  // Where a picture is at least half opaque, a bit a pixel.
  class OpacityMask {
   public:
    explicit OpacityMask(const Image& image);
    bool at(int column, int row) const;
    // Within a rectangle of pixels, from the top-left corner, that lies inside.
    bool any(int left, int top, int right, int bottom) const;

   private:
    PixelSize size_;
    std::vector<std::uint64_t> bits_;
  };

  // Gives the pixels, premultiplied, or nothing when they cannot be had; the texture then draws nothing.
  using Source = std::function<std::optional<Image>()>;

  // From premultiplied pixels, which it keeps.
  static Texture* create(Image image, std::string name = {});
  static Texture* create(PixelSize size, Source source, std::string name = {}) {
    return make<Texture>(size, std::move(source), std::move(name));
  }

  Texture(PixelSize size, Source source, std::string name);
  ~Texture() override;

  // Of all textures alive, counted as if each were on the GPU.
  static size_t liveBytes();

  const std::string& name() const { return name_; }
  PixelSize pixelSize() const { return pixelSize_; }
  // In points.
  Size size() const;

  // Puts the pixels on the GPU unless they are there. False when there are none.
  bool prepare();
  // The same, with pixels that were fetched elsewhere.
  void upload(const Image& image);
  // Only makes room on the GPU, for a texture that is about to be cleared.
  void allocate();

  // Once prepared.
  unsigned glName() const { return gl_.get(); }
  bool isOpaque() const { return opaque_; }
  // The part outside of which nothing shows, in points from the top-left corner.
  const Rect& inkedRect() const { return inked_; }
  // For a texture that is drawn into.
  void markChanged();

  // Whether the picture is at least half opaque at this point, in points from its top-left corner; a rectangle
  // larger than the texture repeats it. Known from when the pixels were fetched, or fetched for it now, without
  // the GPU; a texture that has none draws nothing.
  bool isOpaqueAt(Vec2 point);
  // Whether it is half opaque anywhere in this part of it, in points from its top-left corner.
  bool hasInkIn(const Rect& part);
  // For a texture that is drawn into: how to read what it shows now, once it has changed.
  void setReader(Source reader) { reader_ = std::move(reader); }

 private:
  void store(PixelSize size, const Rgba* pixels);
  size_t bytes() const { return sizeof(Rgba) * pixelSize_.width * pixelSize_.height; }

  PixelSize pixelSize_;
  Source source_;
  Source reader_;
  std::optional<OpacityMask> mask_;
  bool maskKnown_ = false;

  const OpacityMask* mask();
  std::string name_;
  GlName gl_{GlName::Kind::kTexture};
  bool opaque_ = false;
  Rect inked_;
};

}  // namespace engine
