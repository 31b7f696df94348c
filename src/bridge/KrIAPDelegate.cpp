/*
 * Holds the current receiver, and lets a destroyed one clear the pointer only if no newer one has
 * taken its place.
 */
#include "bridge/KrIAPDelegate.h"

namespace sweetshop {

KrIAPDelegate* gCurIAP = nullptr;

KrIAPDelegate::~KrIAPDelegate() {
  if (gCurIAP == this) gCurIAP = nullptr;
}

}  // namespace sweetshop
