#pragma once

#include <vector>

#include "engine/Engine.h"

namespace sweetshop::Pomeli {

// A picture that shows where a finger has rubbed. It stands by its centre and takes no touches: its owner passes
// them on.
class DaubableScar : public Layer {
 public:
  static DaubableScar* create() { return make<DaubableScar>(); }

  DaubableScar();

  // The picture to reveal, all hidden at first. The layer takes its size.
  void setLotionMaskSpr(Sprite* picture);
  // Hears the end of every stroke.
  void setFinishedSelector(Callback finished) { finished_ = std::move(finished); }

  // What the player sees.
  RenderTexture* getLotionPenRenderTexture() const { return shown_; }

  void beginScarDaubAtWorldPoint(Vec2 point);
  void moveScarDaubAtWorldPoint(Vec2 point);
  void endScarDaub();

  // Stamps the brush into the open render texture: at `from`, and then every `spacing` points short of `to`.
  static void drawLine(Vec2 from, Vec2 to, Sprite* brush, int spacing, bool randomRotation = false,
                       std::vector<Vec2>* outPoints = nullptr);

 private:
  Ref<Sprite> picture_;
  Ref<Sprite> brush_;
  Ref<RenderTexture> rubbed_;
  Ref<RenderTexture> shown_;
  Callback finished_;
  Vec2 lastPoint_;
  int moves_ = 0;
};

}  // namespace sweetshop::Pomeli
