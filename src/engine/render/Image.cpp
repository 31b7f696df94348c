/*
 * Converts between PNG or JPEG bytes and rows of RGBA pixels through SDL_image. decode() first
 * asks measure() for the size in the header, so foreign or oversized data is turned away before
 * the library unpacks it. save() encodes into memory and touches the file only once that has
 * worked.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr unsigned kLargestSide = 8192;
constexpr int kJpegQuality = 92;

void prepareCodecs() {
  // Loading initialises them too, but not safely from two threads.
  [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// The most significant byte comes first: 01 02 gives 1 * 256 + 2 = 258. Callers check the length,
// since substr() throws when the start lies past the end.
unsigned bigEndian(std::string_view bytes, size_t start, size_t count) {
  unsigned value = 0;
  for (const char byte : bytes.substr(start, count)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

std::optional<PixelSize> plausible(unsigned width, unsigned height) {
  // Compared while still unsigned, so that a huge value cannot turn negative in the cast and pass.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments to the start-of-frame one, which holds the size.
std::optional<PixelSize> measureJpeg(std::string_view bytes) {
  // Starts behind the two opening bytes. A segment is a two-byte marker and a length that counts
  // itself but not the marker: at 2, a length of 16 leads to 2 + 2 + 16 = 20. Nine bytes reach to
  // the end of the width.
  for (size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
    const unsigned marker = bigEndian(bytes, at, 2);
    if (marker < 0xFFC0) break;
    // The height is stored before the width.
    if (marker <= 0xFFC2) return plausible(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
  }
  return std::nullopt;
}

// A stream that can only be appended to, which is all the encoders do.
SDL_RWops appendingTo(std::string& bytes) {
  SDL_RWops stream{};
  // The stream only points to the string, which must outlive it.
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Ignores the place asked for and answers with the length so far, which also serves a query for
  // the position.
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  return stream;
}

}  // namespace

Image::Image(int width, int height, Rgba fill)
    : size_{width, height}, pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::load(std::string_view name) {
  const auto bytes = files().read(name);
  auto image = bytes ? decode(*bytes) : std::nullopt;
  if (!image) logError("cannot load the picture %s", std::string(name).c_str());
  return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (!measure(bytes)) return std::nullopt;
  prepareCodecs();
  // The 1 makes the loader close the stream, which reads the caller's bytes in place.
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only after the new one was made from it. A failed conversion leaves
    // null for the check below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Image image(surface->w, surface->h);
  for (int row = 0; row < image.height(); ++row) {
    // The pitch is in bytes and may include padding: a row of 3 pixels takes 12 bytes, but with a
    // pitch of 16 the next one starts 4 pixels on.
    const auto* source = static_cast<const Rgba*>(surface->pixels) + row * (surface->pitch / sizeof(Rgba));
    std::copy_n(source, image.width(), &image.at(0, row));
  }
  return image;
}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
  // The width and the height of a PNG fill bytes 16 to 23.
  if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
    return plausible(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
  }
  return bytes.starts_with("\xFF\xD8") ? measureJpeg(bytes) : std::nullopt;
}

bool Image::save(const std::string& path) const {
  prepareCodecs();
  const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream = appendingTo(bytes);
  // Stops at the first failure, so a null surface is not dereferenced and an empty picture is not
  // converted.
  const bool encoded = rgb && !pixels_.empty() &&
                       SDL_ConvertPixels(width(), height(), SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                                         width() * sizeof(Rgba), SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
                       (path.ends_with(".jpg") ? IMG_SaveJPG_RW(rgb.get(), &stream, 0, kJpegQuality)
                                               : IMG_SavePNG_RW(rgb.get(), &stream, 0)) == 0;
  if (!encoded) logError("cannot encode %s: %s", path.c_str(), SDL_GetError());
  return encoded && Files::writeAtomically(path, bytes);
}

// Must run once only: a second run would darken translucent pixels again.
void Image::premultiply() {
  for (Rgba& pixel : pixels_) {
    // Nearly every pixel is either of these.
    if (pixel.a == kOpaque || std::bit_cast<std::uint32_t>(pixel) == 0) continue;
    pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
  }
}

void Image::flipVertically() {
  // Swaps up to the middle: of 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
  for (int row = 0; row < height() / 2; ++row) {
    std::swap_ranges(&at(0, row), &at(0, row) + width(), &at(0, height() - 1 - row));
  }
}

bool Image::isOpaque() const {
  // True for an image without pixels, too.
  return std::ranges::all_of(pixels_, [](Rgba pixel) { return pixel.a == kOpaque; });
}

}  // namespace engine
