#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A picture that is uncovered from left to right. It starts at 0 percent.
class ProgressBar : public Sprite {
 public:
  static ProgressBar* create(std::string_view picture) { return make<ProgressBar>(picture); }

  using Sprite::Sprite;

  float percent() const { return percent_; }
  // Kept within 0 to 100.
  void setPercent(float percent);

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  float percent_ = 0;
};

// For a progress bar to run.
ActionPtr progress(float seconds, float fromPercent, float toPercent);

}  // namespace engine
