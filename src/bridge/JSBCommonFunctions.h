#pragma once

#include <cstddef>
#include <string>

namespace sweetshop {

// The way in for a host's callbacks, on the main thread. Each reaches the receiver, or is dropped when there is none,
// and what it earned the player is saved before it returns.
class JSBCommonFunctions {
 public:
  static JSBCommonFunctions* getInstance();

  void videoDismiss(int type);
  void receivedRewardFromBee7(int coins);
  void didCloseRewardFromBee7(int value);

  // Accepted from a host, and of no effect in this game.
  void receivedRewardFromWebGameSuccessorFail(bool /*success*/, int /*coins*/) {}
  void gameOverCallBack(int /*first*/, int /*second*/) {}
  void photoIsPickedWithData(const void* /*data*/, size_t /*size*/) {}
  void changeTotalMoneyFromTJ(int /*coins*/) {}
  std::string newSGUID(const std::string& /*text*/) { return {}; }
};

}  // namespace sweetshop
