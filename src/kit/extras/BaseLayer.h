#pragma once

#include <map>

#include "engine/Engine.h"

namespace sweetshop::lq {

// A picture of any size, scaled to cover the window.
class BackgroundLayer : public Layer {
 public:
  static BackgroundLayer* create() { return make<BackgroundLayer>(); }

  void setBackground(Texture* texture);
  void setBackground(std::string_view file) { setBackground(textures().get(file)); }

 private:
  Sprite* sprite_ = nullptr;
};

// A black sheet that takes every touch while it is visible.
class CoverLayer : public ColorLayer {
 public:
  static CoverLayer* create() { return make<CoverLayer>(); }

  CoverLayer() : ColorLayer(kBlack, kOpaque) {}
  bool init() override;

  bool onTouchBegan(const Touch& /*touch*/) override { return isVisible(); }
};

// A base for screens that are made of named layers at the window's edges, with a background and a cover for cut-ins.
class BaseLayer : public Layer {
 public:
  bool init() override;

  virtual void videoDismiss() {}

  // The layer of that name, moved to that depth; a new one when the name is new or empty.
  Layer* createLayer(int z, const std::string& name);

  // The same, scaled to fit the window and pinned to a corner or an edge.
  Layer* scaleOnLeftBottom(int z, const std::string& name) { return scaleOn(kBottomLeft, z, name); }
  Layer* scaleOnLeftTop(int z, const std::string& name) { return scaleOn(kTopLeft, z, name); }
  Layer* scaleOnMiddleTop(int z, const std::string& name) { return scaleOn(kTopCentre, z, name); }
  Layer* scaleOnMiddleBottom(int z, const std::string& name) { return scaleOn(kBottomCentre, z, name); }
  Layer* scaleOnRightTop(int z, const std::string& name) { return scaleOn(kTopRight, z, name); }
  Layer* scaleOnRightBottom(int z, const std::string& name) { return scaleOn(kBottomRight, z, name); }

  BackgroundLayer* setBackground(Texture* texture);
  BackgroundLayer* setBackground(std::string_view file) { return setBackground(textures().get(file)); }

  // Shows the cover. A negative opacity keeps the one that it has.
  CoverLayer* openCutTaIn(int opacity);
  CoverLayer* closeCutTaIn();

  // Blacks out the strip along the top edge that the host's banner takes.
  void initAdLayer();
  float adHeight() const { return adHeight_; }

 private:
  Layer* scaleOn(Vec2 pin, int z, const std::string& name);

  std::map<std::string, Ref<Layer>> layers_;
  Ref<BackgroundLayer> background_;
  Ref<CoverLayer> cover_;
  float adHeight_ = 0;
};

}  // namespace sweetshop::lq
