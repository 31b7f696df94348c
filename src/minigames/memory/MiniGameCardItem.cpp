/*
 * Turns a card over by squeezing it to a fifth of its width, changing the picture and widening it
 * again. The state is kTurning from the call until the turn is done, which lets the table refuse
 * taps meanwhile.
 */
#include "minigames/memory/MiniGameCardItem.h"

#include "minigames/shell/MiniGameUtil.h"
#include "minigames/shell/SetPictures.h"

namespace sweetshop {
namespace {

using MiniGameUtil::getCardMemoryPath;

constexpr auto kFace = "p%d.png";
constexpr auto kBack = "p19.png";

}  // namespace

MiniGameCardItem::MiniGameCardItem(int picType) : picType_(picType) { setPictures(*this, getCardMemoryPath(kBack)); }

void MiniGameCardItem::turnFront(Callback shown) {
  // Types count from 0 and pictures from 1, so 17 shows p18.png. The card counts as face up half a
  // second after the turn, and the state is set before `shown` so that the callback may turn it
  // back.
  run(sequence(flipTo(format(kFace, picType_ + 1)), after(0.5F, [this, shown = std::move(shown)] {
                 state_ = State::kFaceUp;
                 if (shown) shown();
               })));
}

void MiniGameCardItem::turnBack() {
  run(sequence(flipTo(kBack), call([this] { state_ = State::kFaceDown; })));
}

ActionPtr MiniGameCardItem::flipTo(const std::string& picture) {
  constexpr float kHalfTurn = 0.3F;
  // Set while the action is being built, not when it runs, so a second tap finds the card already
  // turning.
  state_ = State::kTurning;
  return sequence(scaleTo(kHalfTurn, 0.2F, 1),
                  call([this, picture] { setPictures(*this, getCardMemoryPath(picture)); }), scaleTo(kHalfTurn, 1));
}

}  // namespace sweetshop
