#pragma once

#include "cooking/kit/Kitchen.h"
#include "cooking/kit/LQMessageSprite.h"
#include "cooking/kit/SoundLoops.h"
#include "game/screens/PlayScene.h"

namespace sweetshop {

// A way from a step to its neighbour. Taking it stops every sound effect.
struct WayOut {
  std::function<Scene*()> scene;  // Runs after the wait.
  float wait = 0;
  float slideSeconds = 0.5F;
  std::string_view sound = kStepButtonSound;  // Or none.
  Callback onPress;
  Transition (*slide)(float seconds) = nullptr;  // Or else from the side that it leads to.
};

// The way out that most steps take: half a second to hear the button, then the slide.
inline WayOut afterAPause(std::function<Scene*()> scene) { return {.scene = std::move(scene), .wait = 0.5F}; }

struct StepPlan {
  std::string_view background;
  // The step's place among its chain's gesture steps. A scene without one is a choice: it cannot be skipped, and the
  // player may go on at once.
  std::optional<int> skipKey;
  WayOut back;
  WayOut next;
  std::optional<WayOut> skip;  // Where skipping differs from going on.
  VideoGetCoin::Place coinBagPlace = VideoGetCoin::Place::kLow;
};

// One screen of a cooking chain: a background, the utensils, and over them the coin bag and the title bar with back,
// skip and next. A step hands in its plan, lays out its utensils in `init`, and calls showNextItem when it is done.
class StepScene : public PlayScene {
 public:
  // Of this layer's own children.
  static constexpr int kCoinBagDepth = 49;
  static constexpr int kTitleBarDepth = 50;

  explicit StepScene(StepPlan plan) : plan_(std::move(plan)) {}
  bool init() override;
  void onBackKey() override { preMenuClick(); }

  // Both have the reference size and shrink to fit the window, at its bottom and at its top.
  Layer* bottomLayer() const { return bottomLayer_; }
  Layer* topLayer() const { return topLayer_; }
  SoundLoops& loops() const { return *loops_; }

  // The player has begun the gesture that the hint asks for.
  virtual void hideHint();
  // The step is done: next grows in and skip shrinks away. Only the first call counts.
  virtual void showNextItem();
  bool isDone() const { return done_; }

 protected:
  // The first hint shows at once and later ones fade in, in the lower right corner unless `where` moves the bubble.
  LQMessageSprite* showHint(std::string_view key, std::optional<Vec2> where = std::nullopt);
  // Null before the first hint.
  LQMessageSprite* hint() const { return hint_; }

  // That fraction of the counter's height sinks below the window.
  Sprite* addCounter(float sunk = 0, int z = 1);
  // Takes the mini-games and more-games buttons down the edge, out of the utensils' way.
  void lowerSideButtons();
  // What showNextItem shows, for a step that shows it more than once.
  void swapSkipForNext();

  virtual void preMenuClick() { goBy(plan_.back, &slideInFromLeft); }
  virtual void nextMenuClick() { goToNextStep(); }
  void goToNextStep() { goBy(plan_.next, &slideInFromRight); }

 private:
  void bindTitleBar(TitleBarLayer* bar);
  void goBy(const WayOut& way, Transition (*slide)(float seconds));
  void skipBtnCallBack();

  // The skip for coins, whose button the title bar keeps hidden.
  void skipCallback();
  void showBuyCoinAlert(int coins);
  void buyPopLayerClose();
  void buyCoinsCallback();

  StepPlan plan_;
  Layer* bottomLayer_ = nullptr;
  Layer* topLayer_ = nullptr;
  SoundLoops* loops_ = nullptr;
  Ref<LQMessageSprite> hint_;
  PopUpSlot coinAlert_;
  bool done_ = false;
};

}  // namespace sweetshop
