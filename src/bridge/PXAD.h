#pragma once

// The host's banner and other advertising.
namespace sweetshop::PXAD {

// Screens pass (false, true, 0) on entry, which keeps the banner hidden.
void showAD(bool show, bool flag, int value);
void removeAD();
// In points.
float getAdHeight();

// False unless the remote configuration switches these advertisements on.
bool isStickeeReady();
void showMCAdStickeeDirectly(bool show, int value);
void showTJ();

// These reach no host.
inline void cacheInterstritial() {}
inline void showInterstritial() {}
inline void showMCAdStickee(bool /*show*/, int /*value*/) {}

}  // namespace sweetshop::PXAD
