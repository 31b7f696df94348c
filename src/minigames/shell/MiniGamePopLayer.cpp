/*
 * Takes touches at menu priority while shown and paints its colour over the window. Unless
 * self-dismissal is turned off, the first touch closes it together with its background sprite.
 */
#include "minigames/shell/MiniGamePopLayer.h"

#include "engine/render/Renderer.h"

namespace sweetshop::MINIGAMEUI {

MiniGamePopLayer::MiniGamePopLayer() : ColorLayer(kBlack, 0) {
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kMenuPriority);
  setTouchEnabled(true);
}

void MiniGamePopLayer::closeView(Node* /*sender*/) {
  removeFromParent();
  discard(background_);
}

bool MiniGamePopLayer::onTouchBegan(const Touch& /*touch*/) {
  // A hidden dimmer lets the touch pass. A shown one claims it even when closing, so the closing
  // touch does not also press something below.
  if (!isShown()) return false;
  if (selfDismiss_) closeView(this);
  touched_ = true;
  return true;
}

void MiniGamePopLayer::onEnter() {
  if (onEnter_) onEnter_();
}

void MiniGamePopLayer::onExit() {
  if (onExit_) onExit_();
}

void MiniGamePopLayer::draw(Renderer& renderer, const Affine& toWorld) {
  // The window's rectangle is taken back into the layer's own units before filling. At a scale of
  // 2, a window 640 wide becomes 320 here, which the transform doubles again.
  renderer.fill(toWorld, toWorld.inverse().bounds(Rect::of(windowSize())), premultiplied(color(), opacity()));
}

}  // namespace sweetshop::MINIGAMEUI
