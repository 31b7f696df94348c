#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

size_t totalBytes = 0;

}  // namespace

Texture* Texture::create(Image image, std::string name) {
  const PixelSize size = image.size();
  return create(
      size, [image = std::move(image)] { return image; }, std::move(name));
}

Texture::Texture(PixelSize size, Source source, std::string name)
    : pixelSize_(size), source_(std::move(source)), name_(std::move(name)) {
  totalBytes += bytes();
}

Texture::~Texture() { totalBytes -= bytes(); }

size_t Texture::liveBytes() { return totalBytes; }

Size Texture::size() const {
  return {static_cast<float>(pixelSize_.width) / kPixelsPerPoint,
          static_cast<float>(pixelSize_.height) / kPixelsPerPoint};
}

bool Texture::prepare() {
  if (gl_.exists()) return true;
  const std::optional<Image> image = source_ ? source_() : std::nullopt;
  if (!image || image->pixels().empty()) {
    source_ = nullptr;  // Not again in every frame.
    return false;
  }
  upload(*image);
  return true;
}

void Texture::upload(const Image& image) {
  if (!gl_.exists()) gl_.generate();
  opaque_ = image.isOpaque();
  glBindTexture(GL_TEXTURE_2D, gl_.get());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
}

}  // namespace engine
