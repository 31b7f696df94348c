#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The pictures 1 to `count` of a name with a %d in it.
inline std::vector<std::string> framesUpTo(const char* pattern, int count) {
  std::vector<std::string> frames;
  for (int number = 1; number <= count; ++number) frames.push_back(format(pattern, number));
  return frames;
}

}  // namespace sweetshop
