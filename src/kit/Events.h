#pragma once

// The notifications that cross from one part of the game to another.
namespace sweetshop::events {

// It is time to offer the home-screen shortcut.
inline constexpr auto kOfferShortcut = "INSTALL_SHORTCUT_ADD_TO_SCREEN";
// Whether the shortcut exists may have changed.
inline constexpr auto kShortcutChecked = "INSTALL_SHORTCUT_SHOW_TO_SCREEN";
inline constexpr auto kRewardPaid = "VIDEO_FINISHED_NEED_REFRESH_COINS";
inline constexpr auto kDailyBonusFinished = "DAILYBONUS_FINISHED";
// The daily bonus box was closed before its video had been watched.
inline constexpr auto kDailyBonusPutOff = "TITLEBAR_ADD_DAILYBONUS_BUTTON";

}  // namespace sweetshop::events
