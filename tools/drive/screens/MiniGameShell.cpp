/*
 * Tells the driver how to open, play and leave the mini-game shell's pages, and how to put its
 * overlays on a layer by themselves. Each screen row pairs a function that builds the scene with a
 * routine that works it and ends on a leaving button. Some openers first write a chosen game or a
 * prize into shared mini-game state, and only then build the scene.
 */
#include "drive/MiniGames.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameCommomBgLayer.h"
#include "minigames/shell/MiniGameMainPage.h"
#include "minigames/shell/MiniGamePause.h"
#include "minigames/shell/MiniGameReminder.h"
#include "minigames/shell/panels/MiniGameBoxScene.h"
#include "minigames/shell/panels/MiniGameCommomPopLayer.h"
#include "minigames/shell/panels/MiniGameGameOver.h"
#include "minigames/shell/panels/MiniGameLevel.h"
#include "minigames/shell/panels/MiniGamePurchasePopLayer.h"
#include "minigames/shell/panels/MiniGameResult.h"
#include "minigames/shell/panels/StartOverlays.h"

namespace sweetshop::drive {
namespace {

// Serves both as the main page's own row name and as .over in other rows, so a change here keeps
// them matching.
constexpr auto kMainPage = "MiniGameMainPage";

// For an overlay that is shown with no game behind it.
struct NoGame : MiniGameStartDelegate, MiniGameGameOverDelegate {
  void goStart() override {}
  void ToResult() override {}
};

template <class Overlay>
void overlay(Node* layer) {
  // A NoGame pointer converts to either delegate base, so the same template fits overlays that
  // report a start and those that report the end of a game.
  layer->addChild(Overlay::scene(&immortal<NoGame>()));
}

MiniGamePropInfo* samplePrize() {
  MiniGamePropInfo* prize = MiniGamePropInfo::create();
  prize->picName = "ui/ui_cake_1.png";
  prize->keyName = "TOOL_2";
  return prize;
}

// A visit is one game: the page is closed when that game's diamonds are coming in.
void playMainPage(Player& player) {
  player.step();
  // Looked at once per visit: with either picture on view the page is left by guanbi1.png,
  // otherwise by game1.png.
  const bool paid = player.sees(commonPicture("jinbi1.png") | commonPicture("gem1.png"));
  player.leaveBy(commonPicture(paid ? "guanbi1.png" : "game1.png"));
}

Scene* openRules(int /*goods*/) {
  chooseMiniGame(1);
  return MiniGameReminder::scene(1);
}

Scene* openPrizeDraw(int /*goods*/) {
  // The prize goes in before the scene is built, so it is already set if the scene reads it during
  // construction.
  miniGameService().setProp(samplePrize());
  return MiniGameBoxScene::scene(3);
}

void playPrizeDraw(Player& player) {
  // This tap is optional, as the picture may not be on view; done1.png is what ends the visit.
  if (player.sees(commonPicture("xz1.png"))) player.tap(commonPicture("xz1.png"));
  player.leaveBy(commonPicture("done1.png"));
}

void headUpDisplay(Node* layer) {
  chooseMiniGame(4);
  miniGameService().setProp(samplePrize());
  place(layer, MiniGameCommomBgLayer::creatUILayer(true, 45))->getScoreAndTimer(45, 1280);
}

Routine leavingBy(const char* button) {
  // Keeps the bare pointer and makes the query only when played, so the text must outlive the
  // table; the string literals passed below do.
  return [button](Player& player) { player.leaveBy(commonPicture(button)); };
}

const ScreenTable screens{
    {.name = kMainPage,
     .open = [](int) { return MiniGameMainPage::scene(4, false); },
     .play = playMainPage,
     .over = "StartScene"},
    {.name = "MiniGameReminder", .open = openRules, .play = leavingBy("start.png"), .over = kMainPage},
    {.name = "MiniGamePause",
     .open = [](int) { return MiniGamePause::scene(); },
     .play = leavingBy("x1.png"),
     .over = kMainPage},
    {.name = "MiniGameResult",
     .open = [](int) { return MiniGameResult::scene(72, 12, 96); },
     .play = leavingBy("quit1.png"),
     .over = kMainPage},
    {.name = "MiniGameBoxScene", .open = openPrizeDraw, .play = playPrizeDraw, .over = kMainPage},
    {.name = "MiniGameCommomPopLayer",
     .open = [](int) { return MiniGameCommomPopLayer::scene(samplePrize()); },
     .play = leavingBy("win1.png"),
     .over = "StartScene"},
    {.name = "MiniGameLevel",
     .open = [](int) { return MiniGameLevel::scene(); },
     .play = leavingBy("mok1.png"),
     .over = kMainPage},
};

const WidgetTable widgets{
    {"MiniGameCommomBgLayer", headUpDisplay},
    {"MiniGameCountDownLayer", overlay<MiniGameCountDownLayer>},
    {"MiniGameTapLayer", overlay<MiniGameTapLayer>},
    {"MiniGameGameOver", overlay<MiniGameGameOver>},
    {"MiniGamePurchasePopLayer", [](Node* layer) { layer->addChild(MiniGamePurchasePopLayer::scene(300, nullptr)); }},
};

}  // namespace
}  // namespace sweetshop::drive
