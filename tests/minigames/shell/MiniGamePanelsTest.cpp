/*
 * Checks the panels that the mini games share: the dimmer, the prize draw, the prize offer, the
 * level panel and the unlock offer. Some are opened by name, others are pushed as scenes or added
 * as children, since a panel has to close correctly either way. The depth of the stage and the
 * name of the screen show whether closing removed exactly what it should. Prizes and payments are
 * read back from the settings.
 */
#include <set>

#include "drive/MiniGames.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/panels/MiniGameBoxScene.h"
#include "minigames/shell/panels/MiniGameCommomPopLayer.h"
#include "minigames/shell/panels/MiniGameLevel.h"
#include "minigames/shell/panels/MiniGamePurchasePopLayer.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using drive::commonPicture;

constexpr auto kDiamonds = "RemainDiamonds";

// The fixture is itself the delegate of the unlock panel, so each finished purchase raises its
// counter.
class MiniGamePanelsTest : public GameTest, public MiniGamePurchaseFinishedDelegate {
 protected:
  void purchaseFinished(Node* /*node*/) override { ++purchases; }

  // Offers an unlock for 300 diamonds. The total is set first because the panel chooses its button
  // by what the player owns when it opens.
  void offerUnlock(int diamonds) {
    Node* layer = plainLayer();
    settings().setInt(kDiamonds, diamonds);
    layer->addChild(MiniGamePurchasePopLayer::scene(300, this));
    wait(1);
  }

  int purchases = 0;
};

TEST_F(MiniGamePanelsTest, ADimmerTakesEveryTouchWhileItIsShown) {
  Node* layer = plainLayer();
  int presses = 0;
  place(layer, Button::create({.normal = "icon.png", .onTap = [&] { ++presses; }}), {.at = kCentre});
  // Hidden through its parent: the dimmer itself stays visible, but must let touches pass as long
  // as anything above it is not.
  Node* holder = place(layer, Node::create(), {.visible = false});
  // The Ref keeps the dimmer alive after it has removed itself, so that its parent can still be
  // asked for.
  const Ref dimmer = place(holder, MINIGAMEUI::MiniGamePopLayer::create());
  dimmer->setBackgroundSprite(place(layer, "ui_xst.png", {.at = kCentre}));
  tap("icon.png");
  EXPECT_EQ(presses, 1);

  holder->setVisible(true);
  tap("icon.png");
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(dimmer->parent(), nullptr);
  EXPECT_FALSE(sees("ui_xst.png"));
}

TEST_F(MiniGamePanelsTest, OnATabletsWindowThePanelsAndCellsStandInTheMiddleAndTheDimmerCoversIt) {
  launch({.size = {768, 1024}});
  const float middle = windowSize().width / 2;
  const struct {
    const char* screen;
    const char* board;
  } panels[] = {{"MiniGameCountDownLayer", "daojishi_3.png"},
                {"MiniGameTapLayer", "shouzhi1.png"},
                {"MiniGameResult", "gfbar.png"},
                {"MiniGameBoxScene", "boxBar.png"},
                {"MiniGameGameOver", "newpannel.png"}};
  for (const auto& [screen, board] : panels) {
    SCOPED_TRACE(screen);
    open(screen);
    EXPECT_NEAR(waitFor(commonPicture(board)).centre().x, middle, 0.5F);
  }
  wait(1);
  const Image dimmed = shot();
  // Two opposite corners must have the same colour as a point near the bottom centre. A dimmer
  // made for a narrower window would leave them bright.
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{windowSize().width - 1, windowSize().height - 1}}) {
    EXPECT_EQ(pixel(dimmed, corner), pixel(dimmed, {middle, 20}));
  }

  open("MiniGameMainPage");
  const float left = waitFor(commonPicture("game1.png")).centre().x;
  const float right = waitFor(commonPicture("game2.png")).centre().x;
  // The grid's own margin leaves it a point and a half left of the middle.
  EXPECT_NEAR((left + right) / 2, middle, 2);
}

TEST_F(MiniGamePanelsTest, ThePrizeDrawStoresAWinAndThenAlsoClosesTheScreenUnderIt) {
  std::set<bool> outcomes;
  for (int draw = 0; draw < 12; ++draw) {
    // Clears the win of an earlier round, which would otherwise make a lost draw look stored.
    settings().setBool("TOOL_2", false);
    open("MiniGameBoxScene");
    ASSERT_EQ(count(commonPicture("xz1.png")), 3);
    tap(commonPicture("xz1.png"));
    wait(2.8F);
    tap(commonPicture("done1.png"));
    // The draw is still on top here: start scene, main page, draw. A win later closes the upper
    // two and ends at StartScene, a loss only the draw.
    ASSERT_EQ(stage().depth(), 3U);

    const bool won = sees(commonPicture("congrat.png"));
    outcomes.insert(won);
    EXPECT_NE(sees(commonPicture("sorry.png")), won);
    EXPECT_EQ(sees("ui/ui_cake_1.png"), won);
    EXPECT_EQ(settings().getBool("TOOL_2"), won);
    EXPECT_EQ(play(), won ? "StartScene" : "MiniGameMainPage");
  }
  // Twelve draws have to bring both a win and a loss, or one of the two branches was not tested.
  EXPECT_EQ(outcomes.size(), 2U);
}

TEST_F(MiniGamePanelsTest, ASingleBoxWinsEvenWithNoPrizeAtStake) {
  open("MiniGameMainPage");
  stage().push(MiniGameBoxScene::scene(1));
  tap(commonPicture("xz1.png"));
  waitFor(commonPicture("congrat.png"));
  EXPECT_EQ(play(), "StartScene");
}

TEST_F(MiniGamePanelsTest, ThePrizeOfferKeepsItsPrizeAndLeavesNoEmptySceneBehind) {
  open("MiniGameCommomPopLayer");
  tap(commonPicture("x1.png"));
  settle();
  EXPECT_EQ(screen(), "StartScene");

  // The prize passed on is the one from the first opening, so it must have survived the refusal.
  stage().push(MiniGameCommomPopLayer::scene(miniGameService().prop()));
  EXPECT_EQ(play(), "MiniGameMainPage");
  // Start scene and main page only. A third scene would be the offer's own, left empty underneath.
  EXPECT_EQ(stage().depth(), 2U);
  ASSERT_NE(miniGameService().prop(), nullptr);
  EXPECT_EQ(miniGameService().prop()->keyName, "TOOL_2");
}

TEST_F(MiniGamePanelsTest, TheLevelPanelShowsTheChosenGamesLevelPushedOrAdded) {
  open("MiniGameLevel");
  EXPECT_TRUE(sees(commonPicture("shuzi2-1.png")));
  EXPECT_EQ(play(), "MiniGameMainPage");

  chooseMiniGame(3);
  // Added as a child instead of pushed, so closing must remove the panel alone. Popping a scene
  // would take the main page with it.
  stage().runningScene()->addChild(MiniGameLevel::scene(), 10);
  EXPECT_TRUE(sees(commonPicture("shuzi2-5.png")));
  tap(commonPicture("mok1.png"));
  settle();
  EXPECT_EQ(screen(), "MiniGameMainPage");
  EXPECT_FALSE(sees(ofClass("MiniGameLevel")));
}

TEST_F(MiniGamePanelsTest, UnlockingTakesThePriceFromThePresentTotal) {
  const struct {
    int atOpening, atTheTap, left;
    // The total at the tap decides: 320 leaves 20, while 10 buys nothing although the panel opened
    // with 300.
    bool bought;
  } cases[] = {{299, 299, 299, false}, {300, 300, 0, true}, {300, 320, 20, true}, {300, 10, 10, false}};
  for (const auto& [atOpening, atTheTap, left, bought] : cases) {
    SCOPED_TRACE(atTheTap);
    purchases = 0;
    offerUnlock(atOpening);
    settings().setInt(kDiamonds, atTheTap);
    // The place is remembered because the button may be gone by the second tap, which must not buy
    // again.
    const Vec2 unlock = waitFor(commonPicture(atOpening < 300 ? "unlock3.png" : "unlock1.png")).centre();
    tap(unlock);
    tap(unlock);
    EXPECT_EQ(settings().getInt(kDiamonds), left);
    EXPECT_EQ(purchases, bought ? 1 : 0);
    EXPECT_NE(sees(ofClass("MiniGamePurchasePopLayer")), bought);
  }
}

TEST_F(MiniGamePanelsTest, TheUnlockPanelLeadsToTheGamesAndIsGoneOnReturn) {
  offerUnlock(0);
  tap(commonPicture("play1.png"));
  tap(commonPicture("guanbi1.png"));
  wait(1);
  EXPECT_EQ(stage().depth(), 1U);
  EXPECT_FALSE(sees(ofClass("MiniGamePurchasePopLayer")));
}

}  // namespace
}  // namespace sweetshop
