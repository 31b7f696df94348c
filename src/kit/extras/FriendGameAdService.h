#pragma once

#include "engine/Engine.h"
#include "kit/KrSingleton.h"

namespace sweetshop::lq {

// Recommends one of the maker's other games at the window's edge, above whatever scene is on show.
class FriendGameAdService : public Object, public Singleton<FriendGameAdService> {
 public:
  // The numbers of both are the host's.
  enum class GameType { kNone = -1, kBunnyGarden, kBubbleFish, kPinwheelPark };
  enum class ADPosition { kLowLeft, kLowRight, kMiddleLeft, kMiddleRight, kHighLeft, kHighRight };

  void showAD(bool show, ADPosition position);
  virtual GameType getShowingGameType();

 private:
  int layerTag_ = 0;
};

}  // namespace sweetshop::lq
