#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

class RenderTexture;

// A transition under way. It only draws the two scenes in motion; their own places never change.
class SceneChange {
 public:
  SceneChange(Transition transition, Scene* outgoing, Scene* incoming)
      : transition_(transition), outgoing_(outgoing), incoming_(incoming) {}

  Scene* outgoing() const { return outgoing_; }

  void step() { ++steps_; }
  bool isOver() const;
  void draw(Renderer& renderer);

 private:
  float progress() const;
  void drawCrossFade(Renderer& renderer);

  Transition transition_;
  Ref<Scene> outgoing_;
  Ref<Scene> incoming_;
  Ref<RenderTexture> incomingPicture_;
  int steps_ = 0;
};

}  // namespace engine
