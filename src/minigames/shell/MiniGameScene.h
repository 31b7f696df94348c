#pragma once

#include "minigames/shell/MiniGameBaseLayer.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameClock.h"
#include "minigames/shell/MiniGameCommomBgLayer.h"
#include "minigames/shell/MiniGameDelegates.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {

enum class MiniGameStart { kCountDown, kTap, kAtOnce };

// How a game sits in the shell. Name only what matters, in this order.
struct MiniGameSetup {
  std::string bestScoreKey;
  std::string background;  // None for a game that draws its own.
  MiniGameStart start = MiniGameStart::kCountDown;
  std::optional<int> seconds;  // What its clock shows at first, if it has one.
  int z = 0;                   // Of the game's layer. The head-up display is at 3.
  // The score that pays in full, when the game is played with none chosen on the main page.
  float fullRewardScore = 120;
};

// What every game derives from. It takes the game from its start overlay through play to one game-over panel, the best
// score and the result; the game supplies its frames and its score.
class MiniGameScene : public MiniGameBaseLayer, public MiniGameStartDelegate, public MiniGameGameOverDelegate {
 public:
  void goStart() final;
  void ToResult() final;

  // A game that also moves before or after play overrides this and calls it.
  void update(float seconds) override;

  bool isPlaying() const { return phase_ == Phase::kPlaying; }
  bool isOver() const { return phase_ == Phase::kOver; }

  virtual int score() const = 0;

 protected:
  explicit MiniGameScene(MiniGameSetup setup);

  // The game between its background and its head-up display, under its start overlay.
  static Scene* sceneOf(MiniGameScene* game);

  // The background of the games that have none of their own.
  static std::string lawn() { return MiniGameUtil::getUICommonPath("gamebg.png"); }

  virtual void onPlayStarted() {}
  // Each frame of play. The head-up display then gets the score and the seconds.
  virtual void playFrame() = 0;
  virtual int secondsLeft() const { return 0; }

  // Ends the play and shows the game-over panel. Only the first call counts.
  void gameOver();

  MiniGameCommomBgLayer* hud() const { return hud_; }

 private:
  enum class Phase { kWaiting, kPlaying, kOver };

  MiniGameSetup setup_;
  Ref<MiniGameCommomBgLayer> hud_;
  Phase phase_ = Phase::kWaiting;
};

}  // namespace sweetshop
