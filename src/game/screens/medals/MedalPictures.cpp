/*
 * Turns a medal's number and state into its picture's path; a medal outside 1 to 15 makes at()
 * throw.
 */
#include "game/screens/medals/MedalPictures.h"

#include <array>

#include "engine/core/Log.h"

namespace sweetshop {

std::string medalPicture(int medal, MedalState state) {
  constexpr std::array<int, kMedalCount> kNumbers{11, 14, 4, 13, 10, 5, 15, 6, 12, 3, 8, 1, 9, 2, 7};
  // In the order of MedalState: medal 3, owned, gives ui/ui_yjst_4.png.
  constexpr std::array kFamilies{"wjss", "wjes", "yjst"};
  return engine::format("ui/ui_%s_%d.png", kFamilies.at(static_cast<size_t>(state)),
                        kNumbers.at(static_cast<size_t>(medal - 1)));
}

}  // namespace sweetshop
