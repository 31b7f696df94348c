/*
 * Shows a list of pictures on a sprite, each for an equal part of the action's length. animate()
 * looks the names up once; after that onStart() finds the sprite and update() turns the share of
 * time gone into a frame index. Nothing is shown when the target is no Sprite or the list is
 * empty.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class Animation final : public IntervalAction {
 public:
  Animation(std::vector<SpriteFrame> frames, float secondsPerFrame, AfterAnimation after)
      : IntervalAction(static_cast<double>(frames.size()) * secondsPerFrame),
        frames_(std::move(frames)),
        after_(after) {}

 private:
  static constexpr int kNone = -1;

  void onStart() override {
    sprite_ = dynamic_cast<Sprite*>(&target());
    shown_ = kNone;
    if (sprite_ && after_ == AfterAnimation::kRestore) original_ = sprite_->frame();
  }

  void update(float share) override {
    if (!sprite_ || frames_.empty()) return;
    if (share >= 1 && after_ == AfterAnimation::kRestore) return sprite_->setFrame(original_);

    constexpr float kRounding = 1e-4F;
    const int count = static_cast<int>(frames_.size());
    // The rounding keeps a product just short of a whole number from showing the previous frame
    // again. Of 4 frames, share 0.5 gives index 2, and share 1 gives 4, clamped to 3.
    const int due = std::clamp(static_cast<int>(share * static_cast<float>(count) + kRounding), 0, count - 1);
    if (std::exchange(shown_, due) != due) sprite_->setFrame(frames_[due]);
  }

  std::vector<SpriteFrame> frames_;
  AfterAnimation after_;
  Sprite* sprite_ = nullptr;
  SpriteFrame original_;
  int shown_ = kNone;
};

}  // namespace

ActionPtr animate(const std::vector<std::string>& pictures, float secondsPerFrame, AfterAnimation after) {
  std::vector<SpriteFrame> frames;
  for (const std::string& picture : pictures) {
    // A picture that is not found is left out, which also shortens the animation by one frame's
    // time.
    if (auto frame = findPicture(picture)) frames.push_back(std::move(*frame));
  }
  return std::make_unique<Animation>(std::move(frames), secondsPerFrame, after);
}

}  // namespace engine
