#pragma once

#include <string>

namespace sweetshop {

inline constexpr int kMedalCount = 15;

enum class MedalState { kLocked, kAvailable, kOwned };

// Medals are numbered from 1.
std::string medalPicture(int medal, MedalState state);

}  // namespace sweetshop
