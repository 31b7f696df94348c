#include "minigames/shell/MiniGameMainPage.h"

#include "drive/MiniGames.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using drive::commonPicture;

class MiniGameMainPageTest : public GameTest {
 protected:
  void openAfterReward(int id, int reward, int total) {
    settings().setInt("RemainDiamonds", total);
    chooseMiniGame(id);
    getCoin = reward;
    open("MiniGameMainPage");
  }

  std::string shownTotal() { return node<MiniGameImageLabelSprite>()->getText(); }
};

TEST_F(MiniGameMainPageTest, LaunchHandsOverTheCoinSettings) {
  launch();
  EXPECT_TRUE(miniGameService().getBoolForKey("WillShowCoins", false));
  EXPECT_EQ(miniGameService().getFloatForKey("CoinsConvertValue", 0), 0.5F);
}

TEST_F(MiniGameMainPageTest, EveryEntryOpensItAndItClosesOnce) {
  const struct {
    const char* from;
    Query button;
    bool keepsPrize;
  } entries[] = {{"StartScene", "store/ui_game_1.png", false},
                 {"MapScene", "map/map_minigame.png", false},
                 {"TitleBarLayer", "store/ui_game_1.png", true},
                 {"BuyDiamondLayer", "ui/ui_mingame.png", false},
                 {"BuyCoinsScene", "hall/hall_an_1.png", false}};
  int coins = 0;
  for (const auto& [from, button, keepsPrize] : entries) {
    SCOPED_TRACE(from);
    open(from);
    wait(3);
    const std::string caller = screen();
    settings().setInt("RemainCoins", ++coins);
    miniGameService().setProp(MiniGamePropInfo::create());
    tap(button);
    settle();
    ASSERT_EQ(screen(), "MiniGameMainPage");
    EXPECT_EQ(settings().getInt("MY_COINS"), coins);
    EXPECT_EQ(miniGameService().prop() != nullptr, keepsPrize);

    tap(commonPicture("guanbi1.png"));
    tap(commonPicture("guanbi1.png"));
    tap({82, 350});  // The first cell.
    wait(2);
    EXPECT_EQ(screen(), caller);
  }
}

TEST_F(MiniGameMainPageTest, ARewardWhoseGameHasNoCellIsShownAtOnce) {
  openAfterReward(7, 12, 100);
  step();
  EXPECT_EQ(shownTotal(), "100");
  leaveBy(commonPicture("guanbi1.png"));
  EXPECT_EQ(getCoin, 0);
}

}  // namespace
}  // namespace sweetshop
