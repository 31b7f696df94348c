#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/TextNode.h"

namespace engine {

// A pen of this width, in points, runs along the letters' edges behind them, so half of it shows.
struct Outline {
  Color color = kBlack;
  float width = 0;
};

// How a label looks. Name only what matters, in this order.
//
//   Label::create(hint, {.size = 14, .color = kBrown, .box = {200, 70}, .align = kCentreLeft})
struct LabelStyle {
  float size = 14;
  Color color = kWhite;
  Outline outline;
  // The label's size. The text wraps to its width and, when too long for it, gets smaller. A 0 follows the text.
  Size box;
  // Where the text lies in the box, and each line in the text.
  Vec2 align = kCentre;
};

// Text in the game's typeface. It is measured at once and turned into pixels when it is first drawn.
class Label : public TextNode {
 public:
  static Label* create(std::string_view text, const LabelStyle& style = {}) { return make<Label>(text, style); }

  explicit Label(std::string_view text, const LabelStyle& style = {});

  float fontSize() const { return style_.size; }
  void setFontSize(float size);
  void setOutline(Outline outline);

 protected:
  void layOut() final;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  LabelStyle style_;
  Ref<Texture> letters_;
  Ref<Texture> edges_;
  Rect canvas_;  // Where both lie.
};

}  // namespace engine
