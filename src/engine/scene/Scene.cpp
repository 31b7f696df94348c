/*
 * Wraps a node in a scene, and switches input off and on with leaving.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::with(Node* content) {
  Scene* scene = create();
  scene->addChild(content);
  return scene;
}

void Scene::setLeaving(bool leaving) {
  leaving_ = leaving;
  setInputBlocked(leaving);
}

}  // namespace engine
