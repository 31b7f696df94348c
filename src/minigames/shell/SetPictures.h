#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Gives a menu item one look, pressed or not.
inline void setPictures(MenuItem& item, std::string_view picture) {
  item.setPicture(ControlState::kNormal, picture);
  item.setPicture(ControlState::kSelected, picture);
}

}  // namespace sweetshop
