/*
 * Plays the shell around a mini-game by tapping its pictures and watching for its layers. The
 * screen entry ties the helpers together: it gets past the opening layers, repeats the game's own
 * routine until a closing panel shows, then takes the reward back to the main page.
 */
#include "drive/MiniGames.h"

#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::drive {
namespace {

constexpr float kLongestGame = 240;

}  // namespace

Screen miniGame(std::string name, std::optional<int> id, Scene* (*scene)(), Routine playing) {
  return {.name = std::move(name),
          .open =
              [id, scene](int) {
                chooseMiniGame(id.value_or(-1));
                return scene();
              },
          .play =
              [playing = std::move(playing)](Player& player) {
                startMiniGame(player);
                // The end is tested before each round, so the routine is not begun again once a
                // closing panel is up.
                player.repeatUntil([&] { return isMiniGameOver(player); }, [&] { playing(player); }, "the game's end",
                                   kLongestGame);
                collectMiniGameReward(player);
              },
          .over = "MiniGameMainPage"};
}

void enterMiniGame(Player& player, int id) {
  player.tapUntil(commonPicture(format("game%d.png", id)), player.left());
  player.settle();
  const Condition started = player.left();
  const Scene* rules = stage().runningScene();
  player.tapUntil(commonPicture("start.png"), started);
  // The tapping stops as soon as the rules are merely leaving, so this waits until another scene
  // really runs.
  player.waitUntil([rules] { return stage().runningScene() != rules; }, "the game");
}

void startMiniGame(Player& player) {
  if (player.sees(ofClass("MiniGameTapLayer"))) player.tap(player.window(0.5F, 0.5F));
  player.waitUntilGone(ofClass("MiniGameCountDownLayer") | ofClass("MiniGameTapLayer"));
}

bool isMiniGameOver(Player& player) { return player.sees(ofClass("MiniGameGameOver") | ofClass("MiniGameResult")); }

void showMiniGameResult(Player& player) {
  // With the result panel already up this returns without a tap, which lets the reward be
  // collected from either panel.
  player.tapUntil(commonPicture("ok1.png"), player.seen(ofClass("MiniGameResult")));
}

void collectMiniGameReward(Player& player) {
  showMiniGameResult(player);
  player.tapUntil(commonPicture("quit1.png"), player.left());
  player.settle();
}

Query commonPicture(const std::string& name) { return picture(MiniGameUtil::getUICommonPath(name)); }

}  // namespace sweetshop::drive
