#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

// A window-sized node that is positioned by its lower-left corner, scales about its centre and can take the device's
// keys.
class Layer : public Node {
 public:
  static Layer* create() { return make<Layer>(); }

  Layer();

  bool areKeysEnabled() const { return keysEnabled_; }
  void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
  virtual void onBackKey() {}
  virtual void onMenuKey() {}

 private:
  bool keysEnabled_ = false;
};

// A layer filled with its colour.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color color, int opacity = kOpaque) { return make<ColorLayer>(color, opacity); }
  static ColorLayer* create(Color color, int opacity, Size size);

  ColorLayer(Color color, int opacity);

  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Blend blend_;
};

}  // namespace engine
