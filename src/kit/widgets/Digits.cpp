/*
 * Shows numbers as digit pictures, either in a centred row or at given places for one or two
 * digits.
 */
#include "kit/widgets/Digits.h"

namespace sweetshop {

Node* digitRow(std::string_view prefix, int number) {
  Node* row = Node::create();
  const std::string digits = number > 0 ? std::to_string(number) : "";
  // Counted in picture widths from the centre: three digits start at 0.5 - 1.5 = -1 and stand at
  // -1, 0 and 1.
  float slot = 0.5F - static_cast<float>(digits.size()) / 2;
  for (const char digit : digits) {
    Sprite* picture = place(row, std::string(prefix) + digit + ".png");
    picture->setX(picture->width() * slot++);
  }
  return row;
}

void placeDigits(Node* parent, std::string_view prefix, int number, const DigitPlaces& places) {
  const auto placeDigit = [&](int digit, Vec2 at) {
    place(parent, std::string(prefix) + std::to_string(digit) + ".png", {.at = at});
  };
  if (number >= 10) placeDigit(number / 10, places.tens);
  placeDigit(number % 10, number >= 10 ? places.units : places.single);
}

}  // namespace sweetshop
