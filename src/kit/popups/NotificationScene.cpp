/*
 * Keeps a single overlay scene on the stage, made on demand, and numbers the nodes added to it.
 */
#include "kit/popups/NotificationScene.h"

namespace sweetshop {

NotificationScene* NotificationScene::getInstance() {
  auto* instance = dynamic_cast<NotificationScene*>(stage().overlay());
  if (!instance) {
    instance = make<NotificationScene>();
    instance->setZ(getCenterOrder() - 1);
    stage().setOverlay(instance);
  }
  return instance;
}

int NotificationScene::add(Node* node, int z) {
  // Counts up before use, so the first tag is 1.
  addChild(node, z, ++lastTag_);
  return lastTag_;
}

}  // namespace sweetshop
