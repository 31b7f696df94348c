#pragma once

#include "kit/widgets/LQImageLabelSprite.h"

namespace sweetshop {

using MiniGameImageLabelSpriteTextAlignment = LQImageLabelSpriteTextAlignment;

// The mini-games' label of one picture a character.
class MiniGameImageLabelSprite : public LQImageLabelSprite {
 public:
  // The common folder's sets of digits.
  enum class Digits { kTime, kScore, kDiamonds, kLevel };

  static MiniGameImageLabelSprite* node() { return make<MiniGameImageLabelSprite>(); }
  static MiniGameImageLabelSprite* create(Digits digits, int number, Alignment alignment = Alignment::kLeft);

  // A number below 0 shows as 0. Showing the same number again costs nothing.
  void setNumber(int number);
};

}  // namespace sweetshop
