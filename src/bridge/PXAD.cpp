#include "bridge/PXAD.h"

#include "app/AppConfig.h"
#include "bridge/HostCall.h"

namespace sweetshop::PXAD {

void showAD(bool show, bool flag, int value) { callHost("showAD", show, flag, value); }
void removeAD() { callHost("removeAD"); }

bool isStickeeReady() { return AppConfig::getInstance()->getIsStickee() && callHost<bool>("isStickeeReady"); }
void showMCAdStickeeDirectly(bool show, int value) { callHost("showMCAdStickee", show, value); }
void showTJ() { callHost("showTJ"); }

}  // namespace sweetshop::PXAD
