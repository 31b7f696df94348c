#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of what the stage shows.
class Scene : public Layer {
 public:
  static Scene* create() { return make<Scene>(); }
  // A scene that holds just this node.
  static Scene* with(Node* content);

  // A scene is leaving from the moment a way out of it is taken until it is shown again, and takes no input meanwhile.
  // The stage marks it at any change of scene; a screen that waits before it leaves marks it itself.
  bool isLeaving() const { return leaving_; }
  void setLeaving(bool leaving);

 private:
  bool leaving_ = false;
};

}  // namespace engine
