#pragma once

// The sounds of play that the games share.
namespace sweetshop {

inline constexpr auto kHopSound = "sound/MiniGames/FindDifferences/touchWrong.mp3";
inline constexpr auto kPopSound = "sound/MiniGames/WhackBoo/WhackBoo_normal.mp3";
inline constexpr auto kMoreTimeSound = "sound/MiniGames/WhackBoo/WhackBoo_time.mp3";
inline constexpr auto kBonkSound = "sound/MiniGames/WhackBoo/WhackBoo_baohu.mp3";
inline constexpr auto kBoomSound = "sound/MiniGames/WhackBoo/WhackBoo_boom.mp3";

}  // namespace sweetshop
