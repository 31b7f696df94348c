#pragma once

#include "minigames/shell/panels/MiniGamePanel.h"

namespace sweetshop {

// The prize draw: one of up to three boxes holds the prize that is at stake. It is pushed; a win also closes the screen
// under it.
class MiniGameBoxScene : public MiniGamePanel {
 public:
  static Scene* scene(int boxes) { return Scene::with(make<MiniGameBoxScene>(boxes)); }

  explicit MiniGameBoxScene(int boxes);

 private:
  void addBoxes(int count);
  void OpenBox(const Node* chosen, bool won);
  void reveal();
  void awardProp();
  void DoneProcess();

  Sprite* board_;
  Menu* doneMenu_;
  Ref<Menu> boxMenu_;
  Sprite* openedBox_ = nullptr;
  bool won_ = false;
};

}  // namespace sweetshop
