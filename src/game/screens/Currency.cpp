#include "game/screens/Currency.h"

#include <algorithm>
#include <string>

namespace sweetshop {
namespace {

// Of the letters' size: about the width of a space.
constexpr float kClearance = 0.25F;
// Widths do not shrink quite in step with the letters, so a narrowed amount is measured again.
constexpr int kNarrowings = 3;

}  // namespace

Amount::Amount(int value, const LabelStyle& style) : Label(std::to_string(value), style), fontSize_(style.size) {}

void Amount::keepBetween(float iconEdge, float end, std::optional<float> centre) {
  room_ = Room{iconEdge, end, centre};
  fit();
}

void Amount::setAmount(int value) {
  setText(std::to_string(value));
  fit();
}

void Amount::fit() {
  if (!room_) return;
  const float clearance = kClearance * fontSize_;
  const float from = room_->iconEdge + clearance;
  const float to = room_->end - clearance;

  if (fontSize() != fontSize_) setFontSize(fontSize_);
  for (int i = 0; i < kNarrowings && width() > to - from && to > from; ++i) {
    setFontSize(fontSize() * (to - from) / width());
  }

  const float half = width() / 2;
  const float centre = std::max(from + half, std::min(room_->centre.value_or(from + half), to - half));
  setX(centre + (anchor().x - 0.5F) * width());
}

}  // namespace sweetshop
