/*
 * Brings the game up in a fixed order, and stops and restarts the loop and the music around a stay
 * in the background. The launch checks the game's data before it creates the listener and the
 * first screen, and leaves the reason in failure_ when it answers false. The other two methods use
 * listener_, so they need a launch that succeeded.
 */
#include "app/GameApplication.h"

#include "app/AppConfig.h"
#include "bridge/PXSpread.h"
#include "engine/storage/Files.h"
#include "game/screens/StartScene.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "kit/KrUtilities.h"
#include "kit/Layout.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

bool GameApplication::didFinishLaunching() {
  lq::Utilities::createStorage();
  files().addSearchPath("sd");
  if (const auto& problem = gameService().dataProblem()) {
    failure_ = *problem;
    return false;
  }
  runtime().setDesignWidth(kSizeDevice.width);
  listener_ = WeakListener::create();

  stage().push(StartScene::scene());

  AppConfig::getInstance()->doGetConfig(PXSpread::getAppVersion());
  coinService().startCoinsUpdateListenser();
  MiniGameUtil::setWillShowCoins(true);
  MiniGameUtil::setCoinsConvertValue(coinService().getMiniCoinsToGameCoinsConvertValue());
  listener_->checkAndShowAddToShortcut();
  return true;
}

void GameApplication::didEnterBackground() {
  willEnter_ = false;
  listener_->noteBackgroundTime();
  runtime().stopLoop();
  audio().pauseMusic();
}

void GameApplication::willEnterForeground() {
  runtime().startLoop();
  audio().resumeMusic();
  listener_->refreshConfigSoon();
  // A second call with no stay in the background between them finds the flag set and skips the
  // check.
  if (!std::exchange(willEnter_, true)) listener_->checkAndShowAddToShortcut();
}

}  // namespace sweetshop
