#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The frames of an animation, from a name with a %d in it.
inline std::vector<std::string> numberedPictures(const std::string& pattern, std::initializer_list<int> numbers) {
  std::vector<std::string> pictures;
  for (const int number : numbers) pictures.push_back(format(pattern.c_str(), number));
  return pictures;
}

}  // namespace sweetshop
