#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// One card of the pairs game.
class MiniGameCardItem : public MenuItem {
 public:
  enum class State { kFaceUp, kFaceDown, kTurning };

  // `picType` is from 0 to 17.
  static MiniGameCardItem* createCardItem(int picType) { return make<MiniGameCardItem>(picType); }

  explicit MiniGameCardItem(int picType);

  State state() const { return state_; }
  bool isPair(const MiniGameCardItem* other) const { return picType_ == other->picType_; }

  // `shown` runs when the face has been on show for a moment.
  void turnFront(Callback shown = {});
  void turnBack();

 private:
  ActionPtr flipTo(const std::string& picture);

  int picType_;
  State state_ = State::kFaceDown;
};

}  // namespace sweetshop
