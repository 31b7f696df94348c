/*
 * Assembles a bubble from a text box and a tail picture and fades them together. Both factories
 * end in initWithText, which creates the box that setText needs.
 */
#include "cooking/kit/LQMessageSprite.h"

#include <cstdlib>

#include "cooking/kit/TextBox.h"
#include "kit/KrLanguages.h"

namespace sweetshop {
namespace {

constexpr auto kTail = "uiall/uiall_dz.png";

constexpr Size kSize{230, 100};
constexpr Size kBoxSize{220, 80};
constexpr Size kTextArea{200, 70};
constexpr Color kTextColor{104, 81, 51};

constexpr float kFadeSeconds = 0.3F;
constexpr int kFadeAction = 1;

}  // namespace

LQMessageSprite* LQMessageSprite::spriteWithText(std::string_view key) {
  auto* bubble = make<LQMessageSprite>();
  // There is no picture to give a size, and the parts are placed by the bottom right corner, so
  // the size must come first.
  bubble->setSize(kSize);
  bubble->initWithText(key);
  return bubble;
}

LQMessageSprite* LQMessageSprite::spriteWithImageAndText(std::string_view image, std::string_view key) {
  auto* bubble = make<LQMessageSprite>(image);
  if (bubble) bubble->initWithText(key);
  return bubble;
}

void LQMessageSprite::initWithText(std::string_view key) {
  // The size comes from the language table; atoi yields 0 if the entry is not a number.
  const auto fontSize = static_cast<float>(std::atoi(localized("fontSize").c_str()));
  box_ = place(this, TextBox::create(kBoxSize, {.size = fontSize, .color = kTextColor, .box = kTextArea}),
               {.at = kBottomRight, .anchor = kBottomRight, .z = 2});
  place(this, kTail, {.at = kBottomRight, .points = {-10, kBoxSize.height}, .anchor = kBottomRight, .z = 3});
  setText(key);
}

void LQMessageSprite::setText(std::string_view key) { box_->setKey(key); }

void LQMessageSprite::fadeIn() {
  setVisible(true);
  setOpacity(0);
  // Both fades use one tag, so stopping it keeps an earlier fade from working against the new one.
  stopAction(kFadeAction);
  run(engine::fadeIn(kFadeSeconds), kFadeAction);
}

void LQMessageSprite::fadeOut() {
  stopAction(kFadeAction);
  run(fadeTo(kFadeSeconds, 0), kFadeAction);
}

void LQMessageSprite::setOpacity(int opacity) {
  Sprite::setOpacity(opacity);
  // The parts are separate nodes, so each value of a fade is passed on to them.
  for (Node* part : children()) part->setOpacity(opacity);
}

}  // namespace sweetshop
