#pragma once

#include <map>

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/TextNode.h"

namespace engine {

// Characters cut from one picture. All in points.
struct GlyphFont {
  struct Glyph {
    Rect source;  // In the texture, from its top-left corner.
    Vec2 offset;  // Of its top-left corner: right of the pen, and down from the top of the line.
    float advance = 0;
  };

  // A picture of equal cells, row by row, that hold the characters from `first` on.
  static std::optional<GlyphFont> fromCharacterMap(std::string_view picture, Size cell, char first);
  // A bitmap font's description in text form (".fnt"), with its one page beside it.
  static std::optional<GlyphFont> fromFile(std::string_view name);

  Ref<Texture> texture;
  float lineHeight = 0;
  std::map<char32_t, Glyph> glyphs;
};

// A line of text in a GlyphFont. Characters that the font lacks are left out.
class GlyphLabel : public TextNode {
 public:
  // Both are null when the font is missing or malformed. A character-map label is anchored at its lower-left corner.
  static GlyphLabel* withCharacterMap(std::string_view text, std::string_view picture, Size cell, char first);
  static GlyphLabel* withBitmapFont(std::string_view text, std::string_view fontFile);

  GlyphLabel(std::string_view text, GlyphFont font);

 protected:
  void layOut() final;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Quad {
    Rect area;
    Rect source;
  };

  GlyphFont font_;
  std::vector<Quad> quads_;
};

}  // namespace engine
