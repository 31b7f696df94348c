#pragma once

#include "engine/Engine.h"

namespace sweetshop::lq {

// Red, green, blue and alpha, from 0 to 1.
struct Color4F {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr bool operator==(const Color4F&) const = default;
};

// A label with an outline and a drop shadow, both drawn once and kept. A border width of 0 means no outline, and a
// shadow offset of (0, 0) no shadow.
class Sticker : public Sprite {
 public:
  static Sticker* create(Label* label, float borderWidth, Color4F borderColor, Vec2 shadowOffset, Color4F shadowColor) {
    return make<Sticker>(label, borderWidth, borderColor, shadowOffset, shadowColor);
  }

  Sticker(Label* label, float borderWidth, Color4F borderColor, Vec2 shadowOffset, Color4F shadowColor);

  Label* getSprite() const { return label_; }
  // Redraws also for the same label: that is how a change of its text gets its outline.
  void setSprite(Label* label);

  void setBorderWidth(float width) { change(borderWidth_, width); }
  void setBorderColor(Color4F color) { change(borderColor_, color); }
  void setShadowOffset(Vec2 offset) { change(shadowOffset_, offset); }
  void setShadowColor(Color4F color) { change(shadowColor_, color); }

  // Null when there is none.
  RenderTexture* getBorderRenderTexture() const { return border_; }
  RenderTexture* getShadowRenderTexture() const { return shadow_; }

  void reload();

 private:
  template <class T>
  void change(T& setting, T value) {
    if (std::exchange(setting, value) != value) reload();
  }

  RenderTexture* drawBorder() const;

  Ref<Label> label_;
  float borderWidth_;
  Color4F borderColor_;
  Vec2 shadowOffset_;
  Color4F shadowColor_;
  Ref<RenderTexture> border_;
  Ref<RenderTexture> shadow_;
};

}  // namespace sweetshop::lq
