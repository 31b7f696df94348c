#pragma once

#include "engine/Engine.h"

namespace sweetshop::PomeliDraw {

// Puts one node above a screen, dims what is behind it and keeps the screen's touches from going through. The
// variants differ only in how that node comes and goes. Screens mostly use one through a PopUpSlot.
class CPPopLayer : public Layer {
 public:
  static constexpr int kTouchPriority = -128;

  explicit CPPopLayer(Size size);
  ~CPPopLayer() override;

  // Whether a running host shows its content or is still putting it away.
  static bool isAnyShowing();

  Node* getSubNode() const { return subNode_; }
  void setSubNode(Node* node);
  ColorLayer* getMaskLayer() const { return mask_; }

  void show(bool animated);
  // From here until the next show the content takes no press.
  void hide(bool animated, bool remove);

  // While set, an animated show or hide leaves the mask alone, and the host stays.
  bool getBAnimating() const { return animating_; }
  void setBAnimating(bool animating) { animating_ = animating; }

  // The first is called as a hide begins, the second when the content's animation has ended. Either may be empty.
  void setWillHideTarget(Callback willHide, Callback didHide = {});

  // Has the node and everything in it served ahead of the usual handlers.
  static void changeNodeHandlerPriority(Node* node);

  bool onTouchBegan(const Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  // Each puts the content into that state at once, or makes the action that takes it there.
  virtual void setHidden(Node& content) = 0;
  virtual void setShown(Node& content) = 0;
  virtual ActionPtr entrance(Node& content) = 0;
  virtual ActionPtr departure(Node& content) = 0;

  void dimTo(int opacity, bool animated, bool thenRemove);

  Ref<Node> subNode_;
  Ref<ColorLayer> mask_;
  Callback willHide_;
  Callback didHide_;
  bool animating_ = false;
  bool shown_ = false;
};

// The content grows from nothing with a bounce, and shrinks away.
class CPPopUpPopLayer : public CPPopLayer {
 public:
  static CPPopUpPopLayer* create(float width, float height) { return make<CPPopUpPopLayer>(Size{width, height}); }
  using CPPopLayer::CPPopLayer;

 private:
  void setHidden(Node& content) override { content.setScale(0); }
  void setShown(Node& content) override;
  ActionPtr entrance(Node& content) override;
  ActionPtr departure(Node& content) override;
};

// The content drops in from the top edge with a squash, and slides back up.
class CPDropDownPopLayer : public CPPopLayer {
 public:
  static CPDropDownPopLayer* create(float width, float height) { return make<CPDropDownPopLayer>(Size{width, height}); }
  using CPPopLayer::CPPopLayer;

 private:
  Vec2 restingPoint(const Node& content) const { return {content.x(), height() / 2}; }
  Vec2 hiddenPoint(const Node& content) const { return {content.x(), height() + content.height() / 2}; }

  void setHidden(Node& content) override { content.setPosition(hiddenPoint(content)); }
  void setShown(Node& content) override { content.setPosition(restingPoint(content)); }
  ActionPtr entrance(Node& content) override;
  ActionPtr departure(Node& content) override;
};

// The content fades in and out.
class CPFadePopLayer : public CPPopLayer {
 public:
  static CPFadePopLayer* create(float width, float height) { return make<CPFadePopLayer>(Size{width, height}); }
  using CPPopLayer::CPPopLayer;

 private:
  void setHidden(Node& content) override { content.setOpacity(0); }
  void setShown(Node& content) override { content.setOpacity(kOpaque); }
  ActionPtr entrance(Node& /*content*/) override { return fadeTo(0.25F, kOpaque); }
  ActionPtr departure(Node& /*content*/) override { return fadeTo(0.4F, 0); }
};

}  // namespace sweetshop::PomeliDraw
