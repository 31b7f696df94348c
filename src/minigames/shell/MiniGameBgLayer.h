#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A picture of the design size, grown until it covers the window.
class MiniGameBgLayer : public Layer {
 public:
  // Null when there is no such picture.
  static MiniGameBgLayer* layerWithFile(std::string_view file) { return make<MiniGameBgLayer>(Sprite::create(file)); }
  static MiniGameBgLayer* layerWithTexture(Texture* texture) { return make<MiniGameBgLayer>(Sprite::create(texture)); }

  explicit MiniGameBgLayer(Sprite* picture);

  bool init() override { return !children().empty(); }
};

}  // namespace sweetshop
