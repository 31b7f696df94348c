/*
 * Wraps a cairo image surface that can be filled from an SVG, measured, drawn onto others, resized
 * and encoded. Drawing goes through short-lived painters, while direct reads and writes of the
 * memory go through allPixels, which first flushes pending drawing. Errors from librsvg, and those
 * from creating the surface or writing a PNG, are thrown as Error.
 */
#include "bake/art/Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "bake/core/Error.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 93;

void throwIfSet(GError* fault) {
  if (fault == nullptr) return;
  const std::string message = fault->message;
  g_error_free(fault);
  throw Error(message);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
  if (const cairo_status_t status = cairo_surface_status(surface_.get())) throw Error(cairo_status_to_string(status));
}

Bitmap Bitmap::render(const std::string& svg, int width, int height) {
  GError* fault = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &fault), g_object_unref);
  throwIfSet(fault);

  RsvgRectangle viewport{};
  rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
  Bitmap bitmap(width, height);
  const Painter painter = bitmap.painter();
  // Each axis gets its own factor, so a document of 100 by 50 drawn at 200 by 200 is stretched by
  // 2 and by 4.
  cairo_scale(painter.get(), width / viewport.width, height / viewport.height);
  rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &fault);
  throwIfSet(fault);
  return bitmap;
}

std::span<uint32_t> Bitmap::pixels() {
  // Otherwise cairo goes on treating a new surface as blank, whatever is written into it.
  cairo_surface_mark_dirty(surface_.get());
  return allPixels();
}

PixelRect Bitmap::visibleRect() const {
  const int columns = width();
  int left = columns;
  int top = height();
  int right = 0;
  int bottom = 0;
  const auto all = pixels();
  for (int i = 0; i < std::ssize(all); ++i) {
    if (alphaOf(all[i]) == 0) continue;
    left = std::min(left, i % columns);
    right = std::max(right, i % columns + 1);
    top = std::min(top, i / columns);
    bottom = i / columns + 1;
  }
  // A visible pixel makes right at least 1, so 0 means that none was found. With 4 columns, pixel
  // 6 alone gives left 2, right 3, top 1 and bottom 2, hence a rectangle of 1 by 1 at (2, 1).
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Bitmap::draw(const Bitmap& other, const PixelRect& part, int x, int y) {
  const Painter context = painter();
  // Shifts the source so that the corner of the part lands on (x, y): with part.x 5 and x 20 it
  // starts at 15, and its column 5 falls on 20.
  cairo_set_source_surface(context.get(), other.surface_.get(), x - part.x, y - part.y);
  cairo_rectangle(context.get(), x, y, part.width, part.height);
  cairo_fill(context.get());
}

Bitmap Bitmap::resized(int width, int height) const {
  Bitmap copy(width, height);
  const Painter context = copy.painter();
  cairo_scale(context.get(), static_cast<double>(width) / this->width(), static_cast<double>(height) / this->height());
  cairo_set_source_surface(context.get(), surface_.get(), 0, 0);
  cairo_paint(context.get());
  return copy;
}

std::string Bitmap::png() const {
  std::string bytes;
  const auto append = [](void* target, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(target)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes)) {
    throw Error(cairo_status_to_string(status));
  }
  return bytes;
}

std::string Bitmap::jpeg() const {
  std::vector<JSAMPLE> samples;
  for (const uint32_t pixel : pixels()) {
    // Multiplied colour plus 255 minus alpha lays the pixel on white: half transparent black,
    // 0x80000000, gives 0 + 255 - 128 = 127. A multiplied channel does not exceed its alpha, so
    // the sum fits a byte.
    for (const int shift : {16, 8, 0}) samples.push_back(((pixel >> shift) & 0xFF) + 0xFF - alphaOf(pixel));
  }

  jpeg_error_mgr faults{};
  jpeg_compress_struct encoder{};
  encoder.err = jpeg_std_error(&faults);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&encoder, &buffer, &length);
  encoder.image_width = width();
  encoder.image_height = height();
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  // Depends on in_color_space, and would overwrite the quality and the sampling factors if it came
  // after them.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, kJpegQuality, TRUE);
  // Colour at full resolution, or it bleeds across the outlines.
  encoder.comp_info[0].h_samp_factor = 1;
  encoder.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    JSAMPROW row = &samples[size_t{encoder.next_scanline} * width() * 3];
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string bytes(buffer, buffer + length);
  // Given a null buffer, jpeg_mem_dest allocates one with malloc, and destroying the encoder
  // leaves it to the caller.
  std::free(buffer);
  return bytes;
}

std::span<uint32_t> Bitmap::allPixels() const {
  cairo_surface_flush(surface_.get());
  // Rows of four-byte pixels need no padding in cairo, so width times height covers the memory
  // without gaps.
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          static_cast<size_t>(width()) * height()};
}

}  // namespace bake
