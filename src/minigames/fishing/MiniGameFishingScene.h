#pragma once

#include "minigames/fishing/SeaLife.h"
#include "minigames/shell/MiniGameScene.h"

namespace sweetshop {

// A touch casts the swinging line; the first fish or open shell that it meets is reeled into the boat.
class MiniGameFishingScene : public MiniGameScene, private fishing::Angler {
 public:
  static Scene* scene();

  MiniGameFishingScene();

  int score() const override { return score_; }

  void update(float seconds) override;
  void onTouchesBegan(Touches /*touches*/) override { line_->cast(); }

 private:
  static constexpr int kSeconds = 45;

  // Comes due again and again, after a random number of whole seconds.
  class Occasion {
   public:
    Occasion(int leastSeconds, int mostSeconds) : least_(leastSeconds), most_(mostSeconds) { restart(); }

    void tick() { --framesLeft_; }
    // Once for each time that it is due.
    bool take();

   private:
    void restart() { framesLeft_ = createRandomInt(least_, most_) * kStepsPerSecond; }

    int least_;
    int most_;
    int framesLeft_ = 0;
  };

  void onPlayStarted() override;
  void playFrame() override;
  int secondsLeft() const override { return clock_.secondsLeft(); }

  const fishing::FishingLine& line() const override { return *line_; }
  bool tryToHook(const Node& quarry, float reelSpeed) override;
  void giveTimeBack(Vec2 where) override;
  ActionPtr landing(float endScale, int points) override;

  void addOneFishToScene();
  void addShelleToScene();
  void addBubbleToScene();
  void floatUp(const std::string& picture, Vec2 from, float height);

  void playSoundLagan();
  void stopSoundLagan();

  MiniGameClock clock_{kSeconds};
  Occasion specialFish_{5, 15};
  Occasion shell_{3, 8};
  Occasion bubbles_{3, 6};
  fishing::FishingLine* line_ = nullptr;
  Vec2 waypoint_;
  Vec2 boatPoint_;
  int score_ = 0;
  int shells_ = 0;
  EffectId reelSound_ = kNoEffect;
  bool justResumed_ = false;
};

}  // namespace sweetshop
