#pragma once

// How the overlays report back to the game that shows them.
namespace sweetshop {

class MiniGameStartDelegate {
 public:
  virtual ~MiniGameStartDelegate() = default;
  virtual void goStart() = 0;
};

using MiniGameCountDownFinishedDelegate = MiniGameStartDelegate;
using MiniGameTapLayerFinishedDelegate = MiniGameStartDelegate;

class MiniGameGameOverDelegate {
 public:
  virtual ~MiniGameGameOverDelegate() = default;
  virtual void ToResult() = 0;
};

}  // namespace sweetshop
