#pragma once

#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. Wherever a picture is named, the name is that of a frame of a loaded sheet or
// else of a file.
class Sprite : public Node {
 public:
  // With no picture: it draws only its children.
  static Sprite* create() { return make<Sprite>(); }
  // Null when there is no such picture.
  static Sprite* create(std::string_view picture) { return make<Sprite>(picture); }
  static Sprite* create(Texture* texture) { return make<Sprite>(SpriteFrame::of(texture)); }

  explicit Sprite(SpriteFrame frame = {});
  explicit Sprite(std::string_view picture);

  // False when the named picture does not exist.
  bool init() override { return !pictureMissing_; }

  const SpriteFrame& frame() const { return frame_; }
  Texture* texture() const { return frame_.texture; }
  const std::string& pictureName() const { return frame_.name; }

  // These bring the picture's own size.
  void setFrame(const SpriteFrame& frame);
  void setPicture(std::string_view picture);

  // These keep the sprite's size, and stretch the new picture over it.
  void setTexture(Texture* texture);
  void setTexture(std::string_view picture);

  // The part of the texture to show, in points from its top-left corner; it becomes the sprite's size. Beyond the
  // texture's edges the picture repeats.
  Rect textureRect() const { return frame_.source; }
  void setTextureRect(Rect rect);

  // Mirrors the picture alone: not the children, and not the anchor.
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;
  // Stretches `part` of the picture (from its lower-left corner, before trimming) over `area`.
  void drawPart(Renderer& renderer, const Affine& toWorld, const Rect& part, const Rect& area) const;

 private:
  void stretchToFit(SpriteFrame frame);
  void drawTiles(Renderer& renderer, const Affine& toWorld, Rgba tint) const;

  SpriteFrame frame_;
  Blend blend_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  bool repeats_ = false;
  bool pictureMissing_ = false;
};

}  // namespace engine
