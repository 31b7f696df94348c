#pragma once

#include "minigames/shell/MiniGameDelegates.h"
#include "minigames/shell/panels/MiniGamePanel.h"

// What stands before a game until play begins. Each then goes, and calls its delegate's goStart.
namespace sweetshop {

// 3, 2, 1, GO: a second each.
class MiniGameCountDownLayer : public MiniGamePanel {
 public:
  static Scene* scene(MiniGameCountDownFinishedDelegate* delegate) {
    return Scene::with(make<MiniGameCountDownLayer>(delegate));
  }

  explicit MiniGameCountDownLayer(MiniGameCountDownFinishedDelegate* delegate);
};

// A tapping hand, until the first touch anywhere.
class MiniGameTapLayer : public MiniGamePanel {
 public:
  static Scene* scene(MiniGameTapLayerFinishedDelegate* delegate) {
    return Scene::with(make<MiniGameTapLayer>(delegate));
  }

  explicit MiniGameTapLayer(MiniGameTapLayerFinishedDelegate* delegate);

  void update(float seconds) override;

 private:
  MiniGameTapLayerFinishedDelegate* delegate_;
};

}  // namespace sweetshop
