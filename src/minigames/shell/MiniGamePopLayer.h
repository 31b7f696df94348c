#pragma once

#include "engine/Engine.h"

namespace sweetshop {

class MiniGamePopLayerCloseDelegate {
 public:
  virtual ~MiniGamePopLayerCloseDelegate() = default;
  virtual void closeView(Node* sender) = 0;
};

namespace MINIGAMEUI {

// The dimmer under a panel: black, transparent at first. While it is shown it keeps every touch from what lies below,
// and it darkens the whole window, however it is placed and scaled.
class MiniGamePopLayer : public ColorLayer, public MiniGamePopLayerCloseDelegate {
 public:
  static MiniGamePopLayer* create() { return make<MiniGamePopLayer>(); }

  MiniGamePopLayer();

  // Whether a touch closes it, as it does at first.
  void setIsSelfDismiss(bool dismisses) { selfDismiss_ = dismisses; }
  // A sprite, anywhere, that goes when the dimmer is closed.
  void setBackgroundSprite(Sprite* sprite) { background_ = sprite; }
  void setOnEnterSelector(Callback callback) { onEnter_ = std::move(callback); }
  void setOnExitSelector(Callback callback) { onExit_ = std::move(callback); }

  bool wasTouched() const { return touched_; }

  void closeView(Node* sender) override;
  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Ref<Sprite> background_;
  Callback onEnter_;
  Callback onExit_;
  bool selfDismiss_ = true;
  bool touched_ = false;
};

}  // namespace MINIGAMEUI
}  // namespace sweetshop
