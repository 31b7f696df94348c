/*
 * Plays the four arcade games through their screens, from the title bar to the stored best score,
 * and then checks the rules peculiar to single games. The parameterised tests run once for each
 * row of the table, while the ArcadeTest ones open the screen they need. Time passes only through
 * the calls that drive the game, and seeding before a screen opens makes a run repeatable.
 */
#include "drive/MiniGames.h"
#include "minigames/shell/MiniGameScene.h"
#include "minigames/shell/PlaySounds.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using namespace drive;

struct ArcadeGame {
  int id;
  const char* screen;
  const char* bestScoreKey;
  const char* hero;
};

// GoogleTest finds this by argument lookup and names the screen in its messages, where it would
// otherwise print the bytes of the struct.
void PrintTo(const ArcadeGame& game, std::ostream* out) { *out << game.screen; }

class ArcadeTest : public GameTest {
 protected:
  void start(const std::string& screen) {
    open(screen);
    startMiniGame(*this);
  }

  void pauseFor(float seconds) {
    tap(commonPicture("pause1.png"));
    wait(seconds);
    tap(commonPicture("x1.png"));
    // Returns only once the pause button is back, so callers go on with a game that has resumed.
    waitFor(commonPicture("pause1.png"));
  }

  // The digits beside the clock's picture.
  std::string clock() {
    std::string digits;
    for (const Seen& digit :
         findAll(commonPicture("time_?.png").where([](const Seen& it) { return it.box.x < 110; }))) {
      // The fifth character from the end stands just before ".png", so time_4.png gives 4.
      digits += digit.image[digit.image.size() - 5];
    }
    return digits;
  }
};

class EachArcadeGameTest : public ArcadeTest, public testing::WithParamInterface<ArcadeGame> {};

INSTANTIATE_TEST_SUITE_P(
    Arcade, EachArcadeGameTest,
    testing::Values(ArcadeGame{1, "MiniGameJumpLadderScene", "GAME_JUMPLADDER_HIGHSCORE", "*/JumpLadder/ren?.png"},
                    ArcadeGame{2, "MiniGameJumpScene", "GAME_FIVE_HIGHSCORE", "*/Jump/dh?.png"},
                    ArcadeGame{3, "MiniGameBirdFlyScene", "GAME_SIX_HIGHSCORE", "*/BirdFly/n?.png"},
                    ArcadeGame{4, "MiniGameBreakOutScene", "GAME_HITBRICK_HIGHSCORE", "*/BreakOut/qiu.png"}));

TEST_P(EachArcadeGameTest, EarnsDiamondsForTheTitleBarAndKeepsTheBestScore) {
  settings().setInt("RemainDiamonds", 100);
  open("TitleBarLayer");
  tap(ofClass("DailyTaskButton"));
  settle();
  enterMiniGame(*this, GetParam().id);
  ASSERT_EQ(screen(), GetParam().screen);
  // The reference keeps the game readable after play() has left its scene. The exchange below lets
  // go of it as soon as the score is taken.
  Ref<MiniGameScene> game = node<MiniGameScene>();

  EXPECT_EQ(play(), "MiniGameMainPage");
  const int score = std::exchange(game, nullptr)->score();
  // The reward comes on top of the 100 diamonds set at the start and has to be at least 5, as the
  // next check demands.
  const int diamonds = 100 + miniGameReward(score, miniGameGoals(GetParam().id)->fullRewardScore);
  EXPECT_GE(diamonds, 105);
  EXPECT_EQ(play(), "TitleBarLayer");
  EXPECT_TRUE(sees(text(std::to_string(diamonds)).inside(ofClass("TitleBarLayer"))));

  // Reading after a restart shows that both values were stored and not just kept in memory.
  const auto stored = restart({"get RemainDiamonds", std::string("get ") + GetParam().bestScoreKey});
  EXPECT_EQ(stored.at(0)["value"], Value(diamonds));
  EXPECT_EQ(stored.at(1)["value"], Value(score));
}

TEST_P(EachArcadeGameTest, TheSameSeedGivesTheSameGame) {
  launch();
  const auto sightAfterPlaying = [&](int seed) {
    seedRandom(seed);
    start(GetParam().screen);
    wait(0.5F);
    std::vector<std::pair<std::string, Rect>> sight;
    // Pictures outside the window count too, so a difference is noticed before it scrolls into
    // view.
    for (const Seen& seen : findAll(picture("MiniGames/*").evenOutOfSight())) sight.emplace_back(seen.image, seen.box);
    return sight;
  };
  const auto first = sightAfterPlaying(7);
  EXPECT_EQ(sightAfterPlaying(7), first);
  // Without a seed that gives another game, the equality above would also hold for a game that
  // ignores chance.
  EXPECT_NE(sightAfterPlaying(8), first);
}

TEST_P(EachArcadeGameTest, TheHeroStaysInATabletsWindow) {
  launch({.size = {768, 1024}});
  open(GetParam().screen);
  if (GetParam().id == 3) wait(30);  // The bird glides far.
  startMiniGame(*this);
  for (int frame = 0; frame < 600 && !isMiniGameOver(*this); ++frame) {
    ASSERT_TRUE(sees(GetParam().hero)) << frame;
    step();
  }
}

TEST_F(ArcadeTest, PauseHoldsTheLaddersClock) {
  open("MiniGameJumpLadderScene");
  wait(3);
  // Three seconds have passed, but the clock stands at 45 until the game is started. Then 45 - 2.3
  // leaves 42.7, shown as 42.
  EXPECT_EQ(clock(), "45");
  startMiniGame(*this);
  wait(2.3F);
  EXPECT_EQ(clock(), "42");
  // A pause longer than the whole game would end it if the clock went on.
  pauseFor(60);
  EXPECT_EQ(clock(), "42");
}

TEST_F(ArcadeTest, TimeUpJustAfterABombAddsOnePanel) {
  start("MiniGameJumpLadderScene");
  // The three taps take another 1.35 seconds, which brings the game to about 44.85 of its 45
  // seconds. Time then runs out right after the last hop, while the bomb's effect is recent, and
  // only one panel may appear.
  wait(43.5F);
  for (const char* button : {"*/anniu1.png", "*/anniu1.png", "*/anniu3.png"}) {
    tap(button);
    wait(0.45F);
  }
  ASSERT_EQ(heard(kBoomSound), 1);
  ASSERT_EQ(heard(kHopSound), 3);
  wait(2);
  EXPECT_EQ(count(ofClass("MiniGameGameOver")), 1);
  EXPECT_EQ(clock(), "0");
}

TEST_F(ArcadeTest, TheTapThatStartsTheBirdDoesNotLiftIt) {
  open("MiniGameBirdFlyScene");
  // The finger stays down, so a bird that took this touch as a hold would rise and not end the
  // game.
  down(window(0.5F, 0.1F));
  waitFor(ofClass("MiniGameGameOver"), 1);
}

TEST_F(ArcadeTest, AFingerLiftedDuringAPauseLetsTheBirdGo) {
  start("MiniGameBirdFlyScene");
  down(window(0.5F, 0.1F), 1);
  tap(commonPicture("pause1.png"));
  // Finger 1 held the bird up and lifts while the game is paused. If that were missed, the bird
  // would keep rising after the pause.
  up(1);
  tap(commonPicture("x1.png"));
  const float height = waitFor("*/BirdFly/n?.png").centre().y;
  wait(0.4F);
  EXPECT_LT(waitFor("*/BirdFly/n?.png").centre().y, height);
}

TEST_F(ArcadeTest, ASecondFingerDoesNotThrowThePaddle) {
  start("MiniGameBreakOutScene");
  down({40, 60});
  down({280, 300}, 1);
  move({50, 60});
  // The paddle follows the finger's travel and not its place: 10 points to the right take it from
  // 160 to 170, although the second finger landed at 280. That finger's own 5 points to the left
  // then give 165.
  EXPECT_EQ(waitFor("*/hengtiao.png").centre().x, 170);
  move({275, 300}, 1);
  EXPECT_EQ(waitFor("*/hengtiao.png").centre().x, 165);
}

}  // namespace
}  // namespace sweetshop
