/*
 * Keeps a stack of scenes and brings the display into line with its top. Edits change the stack
 * and leave a request; stepScenes() later swaps the running scene, either at once for a cut or
 * through a SceneChange that it steps to its end. A request made during a transition waits until
 * that has ended.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/SceneChange.h"

namespace engine {
namespace {

void collectKeyTakers(Node& node, std::vector<Ref<Layer>>& takers) {
  auto* layer = dynamic_cast<Layer*>(&node);
  if (layer && layer->areKeysEnabled()) takers.emplace_back(layer);
  for (Node* child : node.children()) collectKeyTakers(*child, takers);
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::push(Scene* scene, Transition transition) {
  if (!scene) return;
  stack_.emplace_back(scene);
  requestChange(transition);
}

void Stage::replace(Scene* scene, Transition transition) {
  if (!scene) return;
  if (!stack_.empty()) dropTop();
  push(scene, transition);
}

void Stage::pop() {
  if (stack_.size() > 1) dropTop();
  requestChange({});
}

void Stage::reset(Scene* scene) {
  if (!scene) return;
  while (!stack_.empty()) dropTop();
  push(scene);
}

void Stage::dropTop() {
  Scene* top = stack_.back();
  // Keeps the scene alive past pop_back(), which may drop the last reference to it.
  top->autorelease();
  stack_.pop_back();
  // A scene on show is cleaned up when it has left the window.
  if (!top->isRunning()) top->cleanup();
}

void Stage::requestChange(Transition transition) {
  changeRequested_ = true;
  requestedTransition_ = transition;
  if (running_) running_->setLeaving(true);
}

void Stage::setOverlay(Node* overlay) {
  if (overlay_) {
    overlay_->exit();
    overlay_->cleanup();
  }
  overlay_ = overlay;
  if (overlay_) {
    overlay_->enter();
    overlay_->finishEntering();
  }
}

void Stage::stepScenes() {
  if (change_) {
    change_->step();
    // change_ is already empty when finishChange() runs, while the old object lives to the end of
    // the statement and still holds the outgoing scene.
    if (change_->isOver()) finishChange(std::exchange(change_, nullptr)->outgoing());
  } else if (changeRequested_) {
    beginChange();
  }
}

void Stage::beginChange() {
  // Cleared first, so that a request made while scenes enter or exit is kept for the next step.
  changeRequested_ = false;
  if (stack_.empty()) return;
  const Transition transition = requestedTransition_;
  const Ref<Scene> outgoing = std::exchange(running_, stack_.back());
  // Comes before the comparison: a push and a pop within one step end on the same scene, which
  // must take input again.
  running_->setLeaving(false);
  if (outgoing == running_) return;

  touchDispatcher().abandonFingers();
  if (outgoing && transition.kind != Transition::Kind::kCut) {
    change_ = std::make_unique<SceneChange>(transition, outgoing, running_);
    running_->enter();
  } else {
    finishChange(outgoing);
  }
}

void Stage::finishChange(Scene* outgoing) {
  if (outgoing) {
    outgoing->autorelease();
    outgoing->exit();
    // A scene still in the stack may be shown again, so it is not cleaned up.
    if (!isStacked(outgoing)) outgoing->cleanup();
  }
  // After a transition this is the second enter(), the first being in beginChange().
  running_->enter();
  running_->finishEntering();
}

bool Stage::isStacked(const Scene* scene) const {
  return std::ranges::find(stack_, scene, &Ref<Scene>::get) != stack_.end();
}

void Stage::dispatchKey(Key key) {
  if (!running_) return;
  std::vector<Ref<Layer>> takers;
  collectKeyTakers(*running_, takers);
  for (Layer* layer : takers) {
    // Checked anew for each layer, since an earlier handler may have removed or blocked this one,
    // or requested a change of scene.
    if (isChanging() || !layer->isRunning() || layer->isInputBlocked()) continue;
    if (key == Key::kBack) {
      layer->onBackKey();
    } else {
      layer->onMenuKey();
    }
  }
}

void Stage::draw(Renderer& renderer) {
  if (change_) {
    change_->draw(renderer);
  } else if (running_) {
    running_->visit(renderer, {});
  }
  if (overlay_) overlay_->visit(renderer, {});
}

void Stage::clear() {
  touchDispatcher().abandonFingers();
  while (!stack_.empty()) dropTop();
  // Has to run before change_ is emptied, because the outgoing scene is reached through it.
  for (Scene* shown : {change_ ? change_->outgoing() : nullptr, running_.get()}) {
    if (!shown) continue;
    shown->exit();
    shown->cleanup();
  }
  change_ = nullptr;
  running_ = nullptr;
  changeRequested_ = false;
  setOverlay(nullptr);
}

Stage& stage() { return immortal<Stage>(); }

}  // namespace engine
