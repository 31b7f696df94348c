/*
 * Shared ground for tests that play the cleaning scene. A test opens a table with openTable,
 * presses a slot of the tool bar, steers the tool's tip with bringTip and compares the tool with
 * its home place. Slots count from 0.
 */
#pragma once

#include "cleaning/CleanDirtyScene.h"
#include "drive/Orders.h"
#include "drive/screens/Cleaning.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {

class CleaningTest : public GameTest {
 protected:
  static constexpr auto kScreen = "CleanDirtyScene";
  static constexpr auto kOk = "ui/ui_ok_1.png";

  void openTable(SceneInfo::SceneType table, int goods = 0) {
    launch();
    drive::orderAtCleaning(goods);
    // The table is written into the order before the scene is created, since scene() takes no
    // argument for it.
    order().cleanSceneType = table;
    show(CleanDirtyScene::scene());
  }

  ToolBarTool* tool(int slot) { return static_cast<ToolBarTool*>(node<ItemsBarSprite>()->getItemAtIndex(slot)); }
  Vec2 home(int slot) { return {40 + 80 * static_cast<float>(slot), node<ItemsBarSprite>()->worldBox().centre().y}; }
  bool isHome(int slot) { return distance(tool(slot)->worldBox().centre(), home(slot)) < 0.1F; }

  // In one move of the finger that holds the tool.
  void bringTip(int slot, Vec2 target) {
    ToolBarTool* held = tool(slot);
    // The finger moves by the gap between tip and target: a tip at {50, 60} bound for {80, 100}
    // shifts the finger by {30, 40}. The tool must already be held.
    move(held->touch().location + target - held->toWorld(held->getEffectPoint()));
  }

  void cleanFirst(int kinds) {
    for (int slot = 0; slot < kinds; ++slot) drive::cleanWithTool(*this, slot);
    wait(2);
  }

  void skipToBoard() {
    tap("ui/ui_skip_1.png");
    tap(kOk);
    waitFor("ui/ui_up.png");
  }

  static int coins() { return coinService().getRemainCoins(); }
};

}  // namespace sweetshop
