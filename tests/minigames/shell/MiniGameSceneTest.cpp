/*
 * Tests the frame that every mini game runs in, from the count-down through pause and game over to
 * the result and its payment. A tiny game, Tapping, stands in for a real one: it scores a point
 * for each touch and ends when its clock is up. The fixture pushes it above the main page, so that
 * quitting has somewhere to return to. Diamonds are paid on leaving the result, not when the game
 * ends, and the tests read the settings at both moments.
 */
#include "minigames/shell/MiniGameScene.h"

#include <set>

#include "drive/MiniGames.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "minigames/shell/panels/MiniGameResult.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using drive::commonPicture;

constexpr auto kBestKey = "TAPPING_HIGHSCORE";
constexpr auto kDiamonds = "RemainDiamonds";

// A point a touch, for twelve seconds.
class Tapping : public MiniGameScene {
 public:
  static Scene* scene(MiniGameStart start) { return sceneOf(make<Tapping>(start)); }

  // With 40 points for the full reward of 20 diamonds, each 2 points are worth one: 24 points pay
  // 12.
  explicit Tapping(MiniGameStart start)
      : MiniGameScene({.bestScoreKey = kBestKey, .start = start, .seconds = 12, .fullRewardScore = 40}) {
    setTouchEnabled(true);
  }

  using MiniGameScene::gameOver;
  using MiniGameScene::hud;
  int score() const override { return points; }
  int secondsLeft() const override { return clock.secondsLeft(); }
  void onTouchesBegan(Touches /*touches*/) override { ++points; }

  MiniGameClock clock{12};
  int points = 0;

 private:
  void playFrame() override {
    clock.tick();
    if (clock.isUp()) gameOver();
  }
};

class MiniGameSceneTest : public GameTest {
 protected:
  void begin(MiniGameStart start = MiniGameStart::kAtOnce) {
    open("MiniGameMainPage");
    stage().push(Tapping::scene(start));
    settle();
    game = node<Tapping>();
  }

  // Sets the score directly instead of tapping for it, then ends the game and goes on to the
  // result.
  void endWith(int points) {
    game->points = points;
    game->gameOver();
    drive::showMiniGameResult(*this);
  }

  // Gives the numbers in the order in which the labels are found, which the tests rely on: time,
  // score and target during play; score, best and reward in the result.
  std::vector<std::string> numbersIn(const std::string& owner) {
    std::vector<std::string> numbers;
    for (Node* each : drive::visibleNodes(ofClass("MiniGameImageLabelSprite").inside(ofClass(owner)))) {
      numbers.push_back(static_cast<MiniGameImageLabelSprite*>(each)->getText());
    }
    return numbers;
  }

  Ref<Tapping> game;
};

TEST(MiniGameRewardTest, IsTheScoresShareOfTwentyDiamonds) {
  const struct {
    int id, score, reward;
  } cases[] = {{1, -50, 0},   {1, 5, 0},     {1, 6, 1},    {1, 59, 9},     {1, 60, 10},    {1, 119, 19}, {1, 120, 20},
               {1, 900, 20},  {2, 999, 0},   {2, 1000, 1}, {2, 19999, 19}, {2, 20000, 20}, {3, 124, 0},  {3, 125, 1},
               {3, 2499, 19}, {3, 2500, 20}, {4, 4, 0},    {4, 5, 1},      {4, 99, 19},    {4, 100, 20}};
  for (const auto& [id, score, reward] : cases) {
    // The reward is score * 20 / full score, rounded down and held between 0 and 20. In game 1, 59
    // * 20 / 120 = 9.8 gives 9, -50 gives 0 and 900 gives 20.
    EXPECT_EQ(miniGameReward(score, miniGameGoals(id)->fullRewardScore), reward) << "game " << id << ", " << score;
  }
}

TEST(CreateRandomIntTest, StaysInItsRangeAndNeverGoesBelowZero) {
  const auto drawn = [](int low, int high) {
    std::set<int> numbers;
    for (int i = 0; i < 500; ++i) numbers.insert(createRandomInt(low, high));
    return numbers;
  };
  seedRandom(1);
  EXPECT_THAT(drawn(315, 317), testing::ElementsAre(315, 316, 317));
  // Nothing below 0 comes out, even from a range that begins at -48. With the limits reversed, as
  // in the next case, the first one is returned.
  EXPECT_THAT(drawn(-48, 2), testing::ElementsAre(0, 1, 2));
  EXPECT_THAT(drawn(240, 200), testing::ElementsAre(240));
}

TEST_F(MiniGameSceneTest, TheCountDownHoldsTheGameAndItsTouchesForFourSeconds) {
  begin(MiniGameStart::kCountDown);
  // This touch and the one on the pause button come during the count-down and must be lost: the
  // score stays 0 and no pause opens.
  tap({160, 200});
  tap(commonPicture("pause1.png"));
  wait(3.7F);
  EXPECT_TRUE(sees(commonPicture("GO.png")));
  EXPECT_FALSE(game->isPlaying());
  EXPECT_THAT(numbersIn("MiniGameCommomBgLayer"), testing::ElementsAre("12", "0"));

  wait(0.4F);
  tap({160, 200});
  step();
  // The clock shows whole seconds left, rounded down, so 12 becomes 11 as soon as play begins.
  EXPECT_THAT(numbersIn("MiniGameCommomBgLayer"), testing::ElementsAre("11", "1"));
  EXPECT_EQ(heard("*/Common_countdown.mp3"), 3);
  EXPECT_EQ(heard("*/Common_countdown_go.mp3"), 1);
}

TEST_F(MiniGameSceneTest, TheTouchThatStartsAGameDoesNotReachIt) {
  begin(MiniGameStart::kTap);
  wait(5);
  EXPECT_FALSE(game->isPlaying());
  tap({10, 10});
  EXPECT_TRUE(game->isPlaying());
  EXPECT_EQ(game->points, 0);
}

TEST_F(MiniGameSceneTest, EachOfTheLastSecondsTicksOnceEvenAfterABonus) {
  begin();
  wait(3.5F);
  EXPECT_EQ(heard("*/counter.mp3"), 3);
  game->clock.addSeconds(3);
  waitFor(ofClass("MiniGameGameOver"));
  // Three seconds had ticked before the bonus. Running through them again stays silent, so only
  // eight more follow: 3 + 8 = 11.
  EXPECT_EQ(heard("*/counter.mp3"), 11);
}

TEST_F(MiniGameSceneTest, PauseHoldsTheClockAndResumesOnceHoweverOftenItIsPressed) {
  begin();
  wait(0.2F);
  tap(commonPicture("pause1.png"));
  // Longer than the whole game of 12 seconds, so a clock that ran on would have ended it.
  wait(20);
  press(Key::kBack);
  tap(commonPicture("re1.png"));  // This game has no id to restart it by.
  ASSERT_EQ(screen(), "MiniGamePause");

  tap(commonPicture("x1.png"));
  // The pause is already closing. Neither this tap nor the one on quit1.png may act, or the game
  // would be resumed twice or left.
  tap(commonPicture("x1.png"));
  tap(commonPicture("quit1.png"));
  wait(0.7F);
  EXPECT_TRUE(game->isRunning());
  EXPECT_EQ(game->secondsLeft(), 11);
  EXPECT_TRUE(game->hud()->takePaused());
  // Asking clears the flag, so one pause is reported only once.
  EXPECT_FALSE(game->hud()->takePaused());
}

TEST_F(MiniGameSceneTest, QuittingFromThePausePaysNothing) {
  begin();
  // Worth 15 diamonds and a new best score if the game were played to its end.
  game->points = 30;
  tap(commonPicture("pause1.png"));
  tap(commonPicture("quit1.png"));
  settle();
  EXPECT_EQ(screen(), "MiniGameMainPage");
  EXPECT_EQ(settings().getInt(kDiamonds), 0);
  EXPECT_EQ(settings().getInt(kBestKey), 0);
}

TEST_F(MiniGameSceneTest, EndsOnceStoresTheBestAtOkAndPaysOnceAtQuit) {
  settings().setInt(kDiamonds, 100);
  settings().setInt(kBestKey, 23);
  begin();
  const size_t depth = stage().depth();
  game->gameOver();
  game->gameOver();
  EXPECT_EQ(count(ofClass("MiniGameGameOver")), 1);

  // The game ended with no points before these are set, yet the result shows 24: the score is read
  // when the result opens.
  endWith(24);
  EXPECT_THAT(numbersIn("MiniGameResult"), testing::ElementsAre("24", "24", "12"));
  EXPECT_EQ(settings().getInt(kBestKey), 24);
  tap(commonPicture("quit1.png"));  // Too soon.
  wait(1);
  EXPECT_EQ(settings().getInt(kDiamonds), 100);

  const Ref<MiniGameResult> result = node<MiniGameResult>();
  tap(commonPicture("quit1.png"));
  // Called directly, past any lock on the button. A second payment would make 124 instead of 112.
  result->Quit();
  settle();
  EXPECT_EQ(screen(), "MiniGameMainPage");
  EXPECT_EQ(stage().depth(), depth - 1);
  EXPECT_EQ(storedAfterRestart(kDiamonds), Value(112));
}

TEST_F(MiniGameSceneTest, ANegativeScoreShowsAsZeroAndPaysNothing) {
  settings().setInt(kDiamonds, 100);
  settings().setInt(kBestKey, 7);
  begin();
  endWith(-15);
  EXPECT_THAT(numbersIn("MiniGameResult"), testing::ElementsAre("0", "7", "0"));
  drive::collectMiniGameReward(*this);
  EXPECT_EQ(settings().getInt(kDiamonds), 100);
}

TEST_F(MiniGameSceneTest, TheResultRestartsAndPaysOnlyForAGameInItsTable) {
  chooseMiniGame(8);
  begin();
  endWith(50);
  wait(1);
  node<MiniGameResult>()->Restart();
  // No game is registered under id 8 yet, so a restart has nowhere to go. It must then pay nothing
  // either, or each further press would pay again.
  EXPECT_FALSE(stage().isChanging());
  EXPECT_EQ(settings().getInt(kDiamonds), 0);

  const MiniGameRegistration again({.restartId = 8, .scene = [] { return Tapping::scene(MiniGameStart::kTap); }});
  node<MiniGameResult>()->Restart();
  settle();
  EXPECT_TRUE(sees(ofClass("MiniGameTapLayer")));
  EXPECT_EQ(settings().getInt(kDiamonds), 10);
}

TEST_F(MiniGameSceneTest, TheTargetShowsOnlyWhileAPrizeIsAtStake) {
  chooseMiniGame(3);
  begin();
  EXPECT_FALSE(sees(commonPicture("targetbar.png")));

  miniGameService().setProp(MiniGamePropInfo::create());
  // The prize is looked up when a scene is built, so a new one is needed to show the target.
  show(Tapping::scene(MiniGameStart::kTap));
  EXPECT_THAT(numbersIn("MiniGameCommomBgLayer"), testing::ElementsAre("12", "0", "80"));
}

}  // namespace
}  // namespace sweetshop
