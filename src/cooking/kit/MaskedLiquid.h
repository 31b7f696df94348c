#pragma once

#include <optional>

#include "engine/Engine.h"

namespace sweetshop {

// A liquid that stands at any height in a vessel, and shows only inside the vessel's mask. The mask lies at the
// centre. Nothing shows before the first showAt.
class MaskedLiquid : public Sprite {
 public:
  // As large as the mask.
  static MaskedLiquid* create(std::string_view liquid, std::string_view mask) {
    return make<MaskedLiquid>(liquid, mask, pictureSize(mask));
  }

  MaskedLiquid(std::string_view liquid, std::string_view mask, Size size);
  bool init() override;

  // Puts the liquid's centre `offset` points above the mask's. A `surface`, measured the same way, cuts off its top.
  void showAt(float offset, std::optional<float> surface = std::nullopt);

 private:
  Ref<Sprite> liquid_;
  Ref<Sprite> mask_;
  Ref<RenderTexture> stencil_;  // The mask on the whole canvas, so that it also clears what lies beyond its picture.
  RenderTexture* canvas_ = nullptr;
};

}  // namespace sweetshop
