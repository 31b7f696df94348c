#pragma once

#include "engine/Engine.h"

namespace sweetshop::KrUI {

class PopLayerCloseDelegate {
 public:
  virtual ~PopLayerCloseDelegate() = default;
  virtual void closeView() = 0;
};

// The pictures of a furnished KrPopLayer, each of which may be left out. The buttons and the icon need a title bar.
struct PopLayerFurniture {
  std::string_view background;
  Node* scene = nullptr;  // To hold the background, filling the window, in place of the layer.
  std::string_view titleBackground;
  std::string_view backNormal;
  std::string_view backSelected;
  std::string_view rightNormal;
  std::string_view rightSelected;
  std::string_view icon;
};

// A window-sized modal layer, transparent at first. While it shows it takes every touch, and unless told otherwise the
// first one closes it.
class KrPopLayer : public ColorLayer, public PopLayerCloseDelegate {
 public:
  static KrPopLayer* create(std::initializer_list<Node*> children = {});
  // With a button, only that closes it.
  static KrPopLayer* createFurnished(const PopLayerFurniture& furniture);

  KrPopLayer();
  ~KrPopLayer() override;

  bool getIsSelfDismiss() const { return selfDismiss_; }
  void setIsSelfDismiss(bool selfDismiss) { selfDismiss_ = selfDismiss; }

  Sprite* getBackgroundSprite() const { return background_; }
  void setBackgroundSprite(Sprite* sprite) { background_ = sprite; }
  Sprite* setTitleBackground(std::string_view picture);
  // On the title bar; nothing without one.
  void setIcon(std::string_view picture);

  // Called whenever the layer has entered the scene, and left it.
  void setOnEnter(Callback callback) { entered_ = std::move(callback); }
  void setOnExit(Callback callback) { left_ = std::move(callback); }

  // Both take the background along, wherever it is.
  void removeFromParent();
  void closeView() override { removeFromParent(); }

  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addTitleButton(std::string_view normal, std::string_view selected, float side);

  Ref<Sprite> background_;
  Ref<Sprite> titleBackground_;
  Ref<Sprite> icon_;
  bool selfDismiss_ = true;
  Callback entered_;
  Callback left_;
};

}  // namespace sweetshop::KrUI
