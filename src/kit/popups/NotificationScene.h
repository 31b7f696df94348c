#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The overlay above every scene: what is added to it stays on screen while the scenes change beneath.
class NotificationScene : public Scene {
 public:
  // Made, and put on the stage, at first use.
  static NotificationScene* getInstance();

  // Each adds the node and returns the tag that finds it again.
  int setNode(Node* node) { return add(node, node->z()); }
  int setCenterNode(Node* node) { return add(node, getCenterOrder()); }
  int setTopNode(Node* node) { return add(node, getTopOrder()); }
  int setLoadingNode(Node* node) { return add(node, 2 * getTopOrder()); }

  static constexpr int getCenterOrder() { return 899999; }
  static constexpr int getTopOrder() { return 999999; }

 private:
  int add(Node* node, int z);

  int lastTag_ = 0;
};

}  // namespace sweetshop
