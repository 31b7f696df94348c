/*
 * Turns a picture into a font, either by cutting it into equal cells or by reading a text
 * description that names the picture, and sets a line of text in it. Both loaders fill a map from
 * character to glyph. layOut walks the text through that map once and keeps a quad for each glyph
 * found, so draw only has to tint and send the stored quads. A font that fails to load gives a
 * null label.
 */
#include "engine/widgets/GlyphLabel.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Utf8.h"

namespace engine {
namespace {

// What follows ` key=` on a line such as `char id=65 x=2 y=0`.
std::string_view valueOf(std::string_view line, const std::string& key) {
  // The space in front keeps a short key from matching the tail of a longer one: `x` must not be
  // found in `max=7`. The 2 added below skips that space and the equals sign.
  const size_t found = line.find(' ' + key + '=');
  return found == line.npos ? std::string_view{} : line.substr(found + key.size() + 2);
}

// Gives 0 when the key is missing or no number follows it. Parsing stops at the first character
// that cannot belong to the number, so the rest of the line does no harm.
int numberOf(std::string_view line, const std::string& key) {
  const std::string_view value = valueOf(line, key);
  int number = 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  return number;
}

std::string_view quotedOf(std::string_view line, const std::string& key) {
  const std::string_view value = valueOf(line, key);
  return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view{};
}

}  // namespace

std::optional<GlyphFont> GlyphFont::fromCharacterMap(std::string_view picture, Size cell, char first) {
  const auto frame = findPicture(picture);
  if (!frame || Rect::of(cell).isEmpty()) return std::nullopt;

  // Forgives a cell size that came from a division.
  constexpr float kTolerance = 0.01F;
  // In a picture 100 points wide, cells of 33.34 give 2.9994, which the cast alone would cut to 2
  // columns; with the tolerance it is 3.
  const auto columns = static_cast<int>(frame->source.width / cell.width + kTolerance);
  const auto rows = static_cast<int>(frame->source.height / cell.height + kTolerance);
  GlyphFont font{.texture = frame->texture, .lineHeight = cell.height};
  auto character = static_cast<char32_t>(first);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = frame->source.origin() + cell.at(static_cast<float>(column), static_cast<float>(row));
      font.glyphs[character++] = {.source = Rect::of(corner, cell), .advance = cell.width};
    }
  }
  return font;
}

std::optional<GlyphFont> GlyphFont::fromFile(std::string_view name) {
  const auto description = files().read(name);
  if (!description) return std::nullopt;

  GlyphFont font;
  std::istringstream lines(*description);
  for (std::string line; std::getline(lines, line);) {
    const auto points = [&line](const char* key) { return static_cast<float>(numberOf(line, key)) / kPixelsPerPoint; };
    // The space after the keyword matters in these tests: a line that begins with `chars ` must
    // not be read as a `char ` line.
    if (line.starts_with("common ")) {
      font.lineHeight = points("lineHeight");
    } else if (line.starts_with("page ")) {
      // With no slash in the name, npos + 1 wraps to 0 and the folder is empty.
      const std::string folder(name.substr(0, name.rfind('/') + 1));
      if (const auto page = findPicture(folder + std::string(quotedOf(line, "file")))) font.texture = page->texture;
    } else if (line.starts_with("char ")) {
      font.glyphs[static_cast<char32_t>(numberOf(line, "id"))] = {
          {points("x"), points("y"), points("width"), points("height")},
          {points("xoffset"), points("yoffset")},
          points("xadvance")};
    }
  }
  // Checked only after the last line, so the order of the lines does not matter. A page whose
  // picture was not found leaves the texture null and fails here too.
  if (font.texture && font.lineHeight > 0) return font;
  logError("%s is not a bitmap font", std::string(name).c_str());
  return std::nullopt;
}

GlyphLabel* GlyphLabel::withCharacterMap(std::string_view text, std::string_view picture, Size cell, char first) {
  auto font = GlyphFont::fromCharacterMap(picture, cell, first);
  if (!font) return nullptr;
  auto* label = make<GlyphLabel>(text, std::move(*font));
  label->setAnchor(kBottomLeft);
  return label;
}

GlyphLabel* GlyphLabel::withBitmapFont(std::string_view text, std::string_view fontFile) {
  auto font = GlyphFont::fromFile(fontFile);
  return font ? make<GlyphLabel>(text, std::move(*font)) : nullptr;
}

// The base constructor cannot reach this class's layOut, so it is called here, once font_ is in
// place.
GlyphLabel::GlyphLabel(std::string_view text, GlyphFont font) : TextNode(text), font_(std::move(font)) { layOut(); }

// Glyph offsets count down from the top of the line, while the label's y runs up. With a line
// height of 16, an offset of 2 and a glyph 10 high, the quad's bottom is at 16 - 2 - 10 = 4. A
// character without a glyph does not move the pen.
void GlyphLabel::layOut() {
  quads_.clear();
  float pen = 0;
  for (const char32_t character : decodeUtf8(text())) {
    const auto found = font_.glyphs.find(character);
    if (found == font_.glyphs.end()) continue;
    const GlyphFont::Glyph& glyph = found->second;
    const Vec2 corner{pen + glyph.offset.x, font_.lineHeight - glyph.offset.y - glyph.source.height};
    quads_.push_back({Rect::of(corner, glyph.source.size()), glyph.source});
    pen += glyph.advance;
  }
  Node::setSize({pen, font_.lineHeight});
}

void GlyphLabel::draw(Renderer& renderer, const Affine& toWorld) {
  const Rgba tint = premultiplied(color(), opacity());
  for (const Quad& quad : quads_) renderer.drawQuad(*font_.texture, toWorld, quad.area, quad.source, tint, blend());
}

}  // namespace engine
