#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace engine {

// A picture that fills whatever size it is given: its corners stay as they are, its edges and its middle stretch.
class NineSlice : public Sprite {
 public:
  // Null when there is no such picture.
  static NineSlice* create(std::string_view picture) { return make<NineSlice>(picture); }

  using Sprite::Sprite;

  // How far the corners reach into the picture, in points. At first they take a third of it each way.
  void setInsets(Size corner) { corner_ = corner; }

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  std::optional<Size> corner_;
};

}  // namespace engine
