#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

class SceneChange;

// The stack of scenes, and the overlay above them. Push, pop and replace edit the stack at once; the display follows
// at the next step, with one switch to whatever is on top by then.
class Stage {
 public:
  Stage();
  ~Stage();

  // In points.
  Size windowSize() const { return windowSize_; }
  void setWindowSize(Size size) { windowSize_ = size; }

  void push(Scene* scene, Transition transition = {});
  // On an empty stage, the same as push.
  void replace(Scene* scene, Transition transition = {});
  // The last scene is never popped.
  void pop();
  // Makes `scene` the only one.
  void reset(Scene* scene);
  size_t depth() const { return stack_.size(); }

  // The scene on show; during a transition, the incoming one.
  Scene* runningScene() const { return running_; }
  // From a request to the end of its transition. No touch or key is delivered meanwhile.
  bool isChanging() const { return changeRequested_ || change_; }

  // A node that runs, draws and takes touches above whatever scene is on show.
  Node* overlay() const { return overlay_; }
  void setOverlay(Node* overlay);

  // The frame loop's part.
  void stepScenes();
  void dispatchKey(Key key);
  void draw(Renderer& renderer);
  void clear();

 private:
  void dropTop();
  void requestChange(Transition transition);
  void beginChange();
  void finishChange(Scene* outgoing);
  bool isStacked(const Scene* scene) const;

  Size windowSize_{320, 480};
  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  Ref<Node> overlay_;
  bool changeRequested_ = false;
  Transition requestedTransition_;
  std::unique_ptr<SceneChange> change_;
};

Stage& stage();

inline Size windowSize() { return stage().windowSize(); }

}  // namespace engine
