/*
 * Shows a whole number with one picture for each digit, choosing the picture set by file name
 * pattern.
 */
#include "minigames/shell/MiniGameImageLabelSprite.h"

#include <algorithm>
#include <array>

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

MiniGameImageLabelSprite* MiniGameImageLabelSprite::create(Digits digits, int number, Alignment alignment) {
  // Indexed by the value of Digits, so the two lists must keep the same order.
  constexpr std::array kPatterns{"time_%d.png", "score_%d.png", "hs_%d.png", "shuzi2-%d.png"};
  MiniGameImageLabelSprite* label = node();
  label->mapDigits(MiniGameUtil::getUICommonPath(kPatterns[static_cast<size_t>(digits)]).c_str());
  label->setAlignment(alignment);
  label->setNumber(number);
  return label;
}

void MiniGameImageLabelSprite::setNumber(int number) {
  const std::string text = MiniGameUtil::convertIntToString(std::max(number, 0));
  // The comparison comes after the clamp, so going from 0 to -3 does not set the text again.
  if (text != getText()) setText(text);
}

}  // namespace sweetshop
