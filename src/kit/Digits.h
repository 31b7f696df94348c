#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A number as a row of digit pictures, centred on the node's origin. The pictures are named `prefix`, the digit and
// ".png". Zero and below give an empty node.
Node* digitRow(std::string_view prefix, int number);

}  // namespace sweetshop
