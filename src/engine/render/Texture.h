#pragma once

#include <functional>
#include <optional>
#include <string>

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

 private:
  void store(PixelSize size, const Rgba* pixels);
  size_t bytes() const { return sizeof(Rgba) * pixelSize_.width * pixelSize_.height; }

  PixelSize pixelSize_;
  Source source_;
  std::string name_;
  GlName gl_{GlName::Kind::kTexture};
  bool opaque_ = false;
  Rect inked_;
};

}  // namespace engine
