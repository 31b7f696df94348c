#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A screen's background: a picture of the reference size, scaled to cover the window.
class KrBgLayer : public Layer {
 public:
  static KrBgLayer* layerWithFile(std::string_view file) { return layerWithTexture(textures().get(file)); }
  static KrBgLayer* layerWithTexture(Texture* texture) { return make<KrBgLayer>(texture); }

  explicit KrBgLayer(Texture* texture);

  // The place and the scale stay.
  void setBackground(Texture* texture) { sprite_->setTexture(texture); }
  void setBackground(std::string_view file) { sprite_->setTexture(file); }
  Texture* getBackgroundTexture() const { return sprite_->texture(); }

  // The scale at which the texture's pixels would fit the layer.
  float getLScale() const;

 private:
  Ref<Sprite> sprite_;
};

}  // namespace sweetshop
