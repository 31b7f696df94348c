/*
 * Forwards advertising calls to the host by method name, and fits its answers to the game's units
 * and configuration.
 */
#include "bridge/PXAD.h"

#include "app/AppConfig.h"
#include "bridge/HostCall.h"
#include "engine/Runtime.h"
#include "engine/scene/Stage.h"

namespace sweetshop::PXAD {

void showAD(bool show, bool flag, int value) { callHost("showAD", show, flag, value); }
void removeAD() { callHost("removeAD"); }

float getAdHeight() {
  const auto pixels = callHost<float>("getAdHeight");
  const auto frameHeight = static_cast<float>(engine::runtime().frameSize().height);
  // A banner of 100 pixels in a frame 1920 high, with a window height of 960, gives 50. A frame
  // without height gives 0 instead of a division by zero.
  return frameHeight > 0 ? pixels * engine::windowSize().height / frameHeight : 0;
}

bool isStickeeReady() { return AppConfig::getInstance()->getIsStickee() && callHost<bool>("isStickeeReady"); }
void showMCAdStickeeDirectly(bool show, int value) { callHost("showMCAdStickee", show, value); }
void showTJ() { callHost("showTJ"); }

}  // namespace sweetshop::PXAD
