#include "kit/Navigation.h"

namespace sweetshop {

bool leave(Node* screen, const Callback& go) {
  if (!beginLeaving(screen)) return false;
  go();
  return true;
}

bool leaveAfter(Node* screen, float seconds, Callback go) {
  // The scene does the waiting, where no screen's stopAllActions can strand it.
  return leave(screen, [&] { screen->enclosingScene()->run(after(seconds, std::move(go))); });
}

bool beginLeaving(Node* screen) {
  Scene* scene = screen->enclosingScene();
  if (!scene || scene->isLeaving()) return false;
  scene->setLeaving(true);
  return true;
}

bool isLeaving(Node* screen) {
  const Scene* scene = screen->enclosingScene();
  return scene && scene->isLeaving();
}

}  // namespace sweetshop
