#pragma once

#include "engine/Engine.h"
#include "game/state/GameData.h"

namespace sweetshop {

// Around the lettering of the medal wall.
inline constexpr Outline kMedalOutline{{28, 88, 45}, 4};

inline int priceInDiamonds(const MedalInfo& medal) { return medal.unlockPirce / 10; }

// Offers one medal, large and sparkling in the dark, for coins or for diamonds. The opener binds the buttons.
class MedalLayer : public Layer {
 public:
  static MedalLayer* create() { return make<MedalLayer>(); }

  // Builds the dialog.
  void setPicture(const MedalInfo& medal);

  Button* getCancleButton() const { return cancleButton_; }
  Button* getCoinButton() const { return coinButton_; }
  Button* getGemButton() const { return gemButton_; }

 private:
  void NextAnimation();

  Button* cancleButton_ = nullptr;
  Button* coinButton_ = nullptr;
  Button* gemButton_ = nullptr;
  std::vector<Sprite*> stars_;
};

}  // namespace sweetshop
