#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A number as a row of digit pictures, centred on the node's origin. The pictures are named `prefix`, the digit and
// ".png". Zero and below give an empty node.
Node* digitRow(std::string_view prefix, int number);

// Where the digits of a number up to 99 go, in fractions of their parent.
struct DigitPlaces {
  Vec2 single;
  Vec2 tens;
  Vec2 units;
};

void placeDigits(Node* parent, std::string_view prefix, int number, const DigitPlaces& places);

}  // namespace sweetshop
