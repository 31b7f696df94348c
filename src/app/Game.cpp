#include "app/Game.h"

#include "app/GameApplication.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "kit/KrLanguages.h"

namespace sweetshop::Game {
namespace {

// The player is told once there is a window to tell it in.
bool progressWasDamaged = false;

}  // namespace

Failure prepare(const Options& options) {
  setDeviceLanguage(options.language);
  files().setAssetFolder(options.assetFolder);
  if (Failure incomplete = files().checkAssetFolder()) return incomplete;

  files().setWritableFolder(options.writableFolder);
  const Settings::OpenResult opened = settings().open(options.writableFolder);
  if (!opened.isOpen()) return opened.message;
  progressWasDamaged = opened.status == Settings::Status::kDamaged;
  if (progressWasDamaged) logError("%s", opened.message.c_str());
  return std::nullopt;
}

Failure surfaceCreated(int width, int height) {
  if (runtime().isLaunched()) {
    runtime().resizeSurface({width, height});
    runtime().contextRecreated();
    return std::nullopt;
  }

  auto owned = std::make_unique<GameApplication>();
  const GameApplication& application = *owned;
  if (!runtime().launch({width, height}, std::move(owned))) {
    // A host goes on sending its events, and they must not find half a game.
    Failure failure = application.failure();
    runtime().shutdown();
    return failure;
  }
  if (std::exchange(progressWasDamaged, false)) showMessageBox(localized("progress_damaged"), "Sweet Shop");
  return std::nullopt;
}

}  // namespace sweetshop::Game
