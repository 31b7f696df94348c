#pragma once

#include <gmock/gmock.h>

#include "bridge/KrIAPDelegate.h"

namespace sweetshop {

// Stands in for the screen that hears the host's callbacks.
struct MockReceiver : KrIAPDelegate {
  MOCK_METHOD(void, receivedRewardFromBee7, (int), (override));
  MOCK_METHOD(void, didCloseRewardFromBee7, (int), (override));
  MOCK_METHOD(void, changeTotalMoneyFromTJ, (int), (override));
  MOCK_METHOD(void, videoDismiss, (int), (override));
  MOCK_METHOD(void, receivedRewardFromWebGameSuccessorFail, (bool, int), (override));
};

}  // namespace sweetshop
