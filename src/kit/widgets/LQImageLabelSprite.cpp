/*
 * Draws a text as a row of character pictures, and lets a number label count to its next value.
 * That label keeps two texts: the number it stands for, which `setText` changes at once, and the
 * one on show, which lags behind during a count. The count is an action that hands each number in
 * between to `displayString`.
 */
#include "kit/widgets/LQImageLabelSprite.h"

#include <charconv>

namespace sweetshop {
namespace {

constexpr int kCountAction = 1;

// 0 for a text that is no number.
std::int64_t numberIn(std::string_view text) {
  std::int64_t number = 0;
  // Stops at the first character that does not fit, so "12a" gives 12, and leaves the 0 alone when
  // there is no number at the start.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void LQImageLabelSprite::mapDigits(const char* pattern, int numberOfZero) {
  for (int digit = 0; digit <= 9; ++digit) {
    // With `numberOfZero` at 10, '0' gets picture 10 and '9' gets picture 19.
    mapTextWithImageName(static_cast<char>('0' + digit), format(pattern, numberOfZero + digit));
  }
}

void LQImageLabelSprite::setTextWithSpace(std::string_view text, float space, Alignment alignment) {
  shown_ = text;
  space_ = shown_.size() < 2 ? 0 : space;
  removeAllChildren();

  float total = 0;
  for (const char character : shown_) {
    const auto picture = pictures_.find(character);
    if (picture == pictures_.end()) continue;
    total += space_ + place(this, picture->second, {.anchor = characterAnchor_})->width();
  }

  const float start = alignment == Alignment::kLeft ? 0 : alignment == Alignment::kCentre ? -total / 2 : -total;
  float index = 0;
  // Takes the pictures to be equally wide: at 20 wide with a space of 2, a row from the left
  // stands at 0, 22 and 44.
  for (Node* character : children()) character->setX(start + index++ * (space_ + character->width()));
}

LQImageLabelSpriteFormated* LQImageLabelSpriteFormated::create(Alignment alignment) {
  auto* label = make<LQImageLabelSpriteFormated>();
  label->setAlignment(alignment);
  return label;
}

void LQImageLabelSpriteFormated::setText(std::string_view text, float seconds) {
  // Setting the same number again leaves a count towards it running, even when `seconds` is 0.
  if (text == number_) return;
  // An older count would go on overwriting the new text.
  stopAction(kCountAction);
  if (seconds > 0) {
    run(LQImageLabelSpriteFromTo::create(seconds, numberIn(number_), numberIn(text)), kCountAction);
  } else {
    displayString(text);
  }
  // Comes last, because the count above starts from the old number.
  number_ = text;
}

void LQImageLabelSpriteFormated::displayString(std::string_view text) {
  // Named by class to compare with the text on show; the override would give the number being
  // counted to.
  if (text != LQImageLabelSprite::getText()) LQImageLabelSprite::setText(text);
}

LQImageLabelSpriteFormated* KrUtilities::font_gk_number(LQImageLabelSpriteTextAlignment alignment) {
  auto* label = LQImageLabelSpriteFormated::create(alignment);
  label->mapDigits("ul_lv-shuzi%d.png");
  return label;
}

void LQImageLabelSpriteFromTo::update(float share) {
  auto* label = dynamic_cast<LQImageLabelSpriteFormated*>(&target());
  if (!label) return;
  // A float cannot hold every distance, so the end is not left to it.
  const auto counted = static_cast<std::int64_t>(static_cast<float>(to_ - from_) * share);
  // The fraction is cut off towards the start: from 10 to 0 at a share of 0.25, -2.5 becomes -2
  // and 8 is shown.
  label->displayString(std::to_string(share == 1 ? to_ : from_ + counted));
}

}  // namespace sweetshop
