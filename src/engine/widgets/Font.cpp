/*
 * Measures and draws lines of text through SDL_ttf, with a fallback face for characters that the
 * main one lacks. Both widthOf and draw cut a line into the same runs, one face to each. The faces
 * are shared by all fonts and keep the size and outline last set, so at() must be called for the
 * wanted ones before a face is used.
 */
#include "engine/widgets/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Utf8.h"

namespace engine {
namespace {

// A font file, opened once and set to whichever size is wanted.
class Face {
 public:
  explicit Face(const char* name) {
    const auto path = files().find(name);
    // Leaves the face without a font, as a failed opening does. at() then answers null and has()
    // false.
    if (!path) return;
    if (TTF_WasInit() > 0 || TTF_Init() == 0) font_ = TTF_OpenFont(path->c_str(), size_);
    if (!font_) {
      logError("Cannot open %s: %s", name, TTF_GetError());
      return;
    }
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  }

  // Null when the file could not be opened.
  TTF_Font* at(int size, int stroke = 0) {
    if (!font_) return nullptr;
    // Either change empties the library's glyph cache.
    if (stroke != TTF_GetFontOutline(font_)) TTF_SetFontOutline(font_, stroke);
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

  bool has(char32_t character) const { return font_ && TTF_GlyphIsProvided32(font_, character) != 0; }

 private:
  TTF_Font* font_ = nullptr;
  // The size at which the constructor opens the font; at() changes it on demand.
  int size_ = 1;
};

Face& mainFace() {
  static Face face("fonts/main.ttf");
  return face;
}

// The fallback is opened when a character first needs it. It also gets characters that neither
// face has.
Face& faceFor(char32_t character) {
  if (mainFace().has(character)) return mainFace();
  static Face fallback("fonts/fallback.ttc");
  return fallback;
}

// Calls `visit` with each stretch of the line that one face serves.
template <class Visit>
void forEachRun(std::u32string_view line, Visit visit) {
  while (!line.empty()) {
    Face& face = faceFor(line.front());
    // At least one character is taken, so the loop always advances. Two characters of the main
    // face, three of the fallback and one of the main give runs of 2, 3 and 1.
    size_t length = 1;
    while (length < line.size() && &faceFor(line[length]) == &face) ++length;
    visit(face, encodeUtf8(line.substr(0, length)));
    line.remove_prefix(length);
  }
}

int measure(TTF_Font* font, const std::string& run) {
  int width = 0;
  if (font) TTF_SizeUTF8(font, run.c_str(), &width, nullptr);
  return width;
}

int ascentOf(TTF_Font* font) { return font ? TTF_FontAscent(font) : 0; }

void stamp(const SDL_Surface& ink, Image& image, int left, int top) {
  // Both loops visit only pixels that lie inside the image: a top of -3 starts at row 3, and a top
  // of 15 in an image 20 high stops before row 5.
  for (int row = std::max(0, -top); row < std::min(ink.h, image.height() - top); ++row) {
    // The pitch counts bytes, so the offset is divided by the size of a pixel.
    const auto* pixels = static_cast<const Uint32*>(ink.pixels) + static_cast<size_t>(row) * ink.pitch / sizeof(Uint32);
    for (int column = std::max(0, -left); column < std::min(ink.w, image.width() - left); ++column) {
      Rgba& pixel = image.at(left + column, top + row);
      // The larger coverage wins, so that the empty margin of one run does not erase the ink of
      // its neighbour.
      const auto coverage = std::max(pixel.a, static_cast<std::uint8_t>(pixels[column] >> ink.format->Ashift));
      pixel = {coverage, coverage, coverage, coverage};
    }
  }
}

}  // namespace

int Font::lineHeight() const {
  TTF_Font* font = mainFace().at(size_);
  return font ? TTF_FontHeight(font) : size_;
}

int Font::widthOf(std::u32string_view line) const {
  int width = 0;
  forEachRun(line, [&](Face& face, const std::string& run) { width += measure(face.at(size_), run); });
  return width;
}

void Font::draw(std::u32string_view line, Image& image, int left, int top, int stroke) const {
  // All runs share the baseline of the main face. With ascents of 20 for the main face and 24 for
  // the fallback, a fallback run starts 4 pixels above top.
  const int baseline = top + ascentOf(mainFace().at(size_));
  forEachRun(line, [&](Face& face, const std::string& run) {
    TTF_Font* font = face.at(size_);
    if (!font) return;
    const int runTop = baseline - ascentOf(font);
    // Measured before the outline is set below, since at() alters the same font object. The
    // advance thus agrees with widthOf.
    const int width = measure(font, run);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> ink(
        TTF_RenderUTF8_Blended(face.at(size_, stroke), run.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    // An outline widens the ink by the stroke on each side, so it is moved back by as much to stay
    // centred on the plain glyphs.
    if (ink) stamp(*ink, image, left - stroke, runTop - stroke);
    left += width;
  });
}

}  // namespace engine
