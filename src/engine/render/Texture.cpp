/*
 * Keeps a picture's pixels on the GPU and a bit mask of its opacity in memory, both made on
 * demand. `prepare` fetches from the source, and `upload` derives opacity, inked part and mask
 * before `store` hands the pixels to GL. Hit tests go through `mask`, which fetches for itself
 * when no upload came first, so they need no GL context. Drawing into a texture voids what was
 * derived, through `markChanged`.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

size_t totalBytes = 0;

// In pixels, with the half pixel all round that filtering spreads a picture into.
Rect inkedPixels(const Image& image) {
  const auto isInk = [](Rgba pixel) { return pixel.a != 0; };
  int left = image.width();
  int right = 0;
  int top = image.height();
  int bottom = 0;
  for (int row = 0; row < image.height(); ++row) {
    const auto line = image.pixels().subspan(static_cast<size_t>(row) * image.width(), image.width());
    const auto first = std::ranges::find_if(line, isInk);
    if (first == line.end()) continue;
    left = std::min(left, static_cast<int>(first - line.begin()));
    // One past the last inked column. Ink in columns 3 to 5 gives left 3 and right 6, hence x =
    // 2.5 and a width of 4, reaching to 6.5.
    right = std::max(right, static_cast<int>(line.rend() - std::find_if(line.rbegin(), line.rend(), isInk)));
    top = std::min(top, row);
    bottom = row + 1;
  }
  return {static_cast<float>(left) - 0.5F, static_cast<float>(top) - 0.5F, static_cast<float>(right - left + 1),
          static_cast<float>(bottom - top + 1)};
}

constexpr std::uint8_t kHalfOpaque = 128;
constexpr int kBitsPerWord = 64;

}  // namespace

Texture::OpacityMask::OpacityMask(const Image& image)
    : size_(image.size()), bits_((static_cast<size_t>(size_.width) * size_.height + kBitsPerWord - 1) / kBitsPerWord) {
  size_t index = 0;
  for (const Rgba pixel : image.pixels()) {
    if (pixel.a >= kHalfOpaque) bits_[index / kBitsPerWord] |= std::uint64_t{1} << (index % kBitsPerWord);
    ++index;
  }
}

bool Texture::OpacityMask::at(int column, int row) const {
  if (size_.width <= 0 || size_.height <= 0) return false;
  // Wraps round for repeated pictures. The remainder of a negative number is negative in C++,
  // hence the added width: of 8 columns, -1 becomes 7 and 9 becomes 1.
  column = ((column % size_.width) + size_.width) % size_.width;
  row = ((row % size_.height) + size_.height) % size_.height;
  const size_t index = static_cast<size_t>(row) * size_.width + column;
  return ((bits_[index / kBitsPerWord] >> (index % kBitsPerWord)) & 1U) != 0;
}

bool Texture::OpacityMask::any(int left, int top, int right, int bottom) const {
  // Clamped first, so that `at` doesn't wrap and count ink from the opposite side.
  for (int row = std::max(top, 0); row < std::min(bottom, size_.height); ++row) {
    for (int column = std::max(left, 0); column < std::min(right, size_.width); ++column) {
      if (at(column, row)) return true;
    }
  }
  return false;
}

Texture* Texture::create(Image image, std::string name) {
  const PixelSize size = image.size();
  // The size is read before the image moves into the source. The source returns a copy at every
  // call, so the pixels can be fetched again.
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
    // With no source left, later calls fail at once.
    source_ = nullptr;  // Not again in every frame.
    return false;
  }
  upload(*image);
  return true;
}

void Texture::markChanged() {
  opaque_ = false;
  inked_ = Rect::of(size());
  mask_.reset();
  // Separate from `mask_`, so that a fetch that gave nothing is remembered too and not repeated at
  // every query.
  maskKnown_ = false;
}

const Texture::OpacityMask* Texture::mask() {
  if (!maskKnown_) {
    maskKnown_ = true;
    // The reader comes first because the source knows nothing of what was drawn into the texture
    // since.
    const Source& fetch = reader_ ? reader_ : source_;
    const std::optional<Image> image = fetch ? fetch() : std::nullopt;
    if (image && !image->pixels().empty()) mask_.emplace(*image);
  }
  return mask_ ? &*mask_ : nullptr;
}

bool Texture::isOpaqueAt(Vec2 point) {
  const OpacityMask* opaque = mask();
  // Floor, not a plain cast, which would round towards zero: -0.25 points is pixel -1, which wraps
  // to the far edge, not pixel 0.
  const auto pixel = [](float points) { return static_cast<int>(std::floor(points * kPixelsPerPoint)); };
  return opaque && opaque->at(pixel(point.x), pixel(point.y));
}

bool Texture::hasInkIn(const Rect& part) {
  const OpacityMask* opaque = mask();
  if (!opaque) return false;
  // These are edges between pixels, so the nearest one is taken; a tiny float error then costs no
  // row or column. Rows count downwards here, so `top()`, the larger y, is the lower limit.
  const auto pixel = [](float points) { return static_cast<int>(std::lround(points * kPixelsPerPoint)); };
  const Rect inside = part.intersection(Rect::of(size()));
  return opaque->any(pixel(inside.x), pixel(inside.y), pixel(inside.right()), pixel(inside.top()));
}

void Texture::upload(const Image& image) {
  opaque_ = image.isOpaque();
  mask_.emplace(image);
  maskKnown_ = true;
  inked_ = Affine{.a = 1 / kPixelsPerPoint, .d = 1 / kPixelsPerPoint}.bounds(inkedPixels(image));
  store(image.size(), image.pixels().data());
}

void Texture::allocate() {
  markChanged();
  store(pixelSize_, nullptr);
}

void Texture::store(PixelSize size, const Rgba* pixels) {
  if (!gl_.exists()) gl_.generate();
  glBindTexture(GL_TEXTURE_2D, gl_.get());
  // The default minifying filter wants mipmaps, and ES 2 samples sizes that are not powers of two
  // only when clamped to the edge; otherwise the texture would read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
