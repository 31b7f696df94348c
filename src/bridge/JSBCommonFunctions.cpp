/*
 * Hands each reward callback to the current receiver through a pointer to member, so that one
 * function does the null check and the saving for them.
 */
#include "bridge/JSBCommonFunctions.h"

#include "bridge/KrIAPDelegate.h"
#include "engine/storage/Settings.h"

namespace sweetshop {
namespace {

void deliver(void (KrIAPDelegate::*callback)(int), int argument) {
  if (gCurIAP != nullptr) (gCurIAP->*callback)(argument);
  // Comes last, to take in what the receiver flushed during its callback.
  engine::settings().commitFlushed();
}

}  // namespace

JSBCommonFunctions* JSBCommonFunctions::getInstance() {
  static JSBCommonFunctions instance;
  return &instance;
}

void JSBCommonFunctions::videoDismiss(int type) { deliver(&KrIAPDelegate::videoDismiss, type); }

void JSBCommonFunctions::receivedRewardFromBee7(int coins) { deliver(&KrIAPDelegate::receivedRewardFromBee7, coins); }

void JSBCommonFunctions::didCloseRewardFromBee7(int value) { deliver(&KrIAPDelegate::didCloseRewardFromBee7, value); }

}  // namespace sweetshop
