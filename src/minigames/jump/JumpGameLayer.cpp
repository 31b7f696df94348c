/*
 * Shows the jumping game that the rules object plays. Each update passes the tilt to the rules,
 * turns the events of that step into sound and poses, and then places the jumper, sweets and
 * clouds anew. Positions come from the rules alone, so stopping the jumper's actions changes its
 * pose but not its path.
 */
#include "minigames/jump/JumpGameLayer.h"

#include "minigames/jump/BRFollow.h"
#include "minigames/shell/MiniGameUtil.h"
#include "minigames/shell/NumberedPictures.h"
#include "minigames/shell/PlaySounds.h"

namespace sweetshop::jump {
namespace {

using MiniGameUtil::getJumpPath;

constexpr auto kPose = "dh%d.png";
constexpr auto kSweet = "d%d.png";
constexpr auto kCloud = "yun%d.png";

enum Depth { kCloudDepth, kSweetDepth, kJumperDepth };

std::string picture(const char* family, int number) { return getJumpPath(format(family, number)); }

}  // namespace

JumpGameLayer::JumpGameLayer(Node* backdrop)
    : rules_({.body = pictureSize(picture(kPose, 1)),
              .element = pictureSize(picture(kSweet, 10)),
              .cloudHeight = pictureSize(picture(kCloud, 2)).height}),
      jumper_(place(this, picture(kPose, 1), {.z = kJumperDepth})) {
  // Puts the jumper in its place before the camera starts to follow it.
  showRules();
  animateBounce();
  setTiltEnabled(true);
  scheduleUpdate();
  runCamera(this, std::make_unique<BRFollow>(jumper_, Rect{0, 0, kMiniGameSizeDevice.width, kSkyHeight}, backdrop));
}

void JumpGameLayer::update(float /*seconds*/) {
  const JumpRules::Events events = rules_.step(tilt_);
  // One sound, even when a bounce and a sweet fall in the same step.
  if (events.bounced || events.touchedElement) audio().playEffect(kPopSound);
  if (events.bounced && !rules_.jumper().hasTakenOff()) animateBounce();
  // After the bounce, because animateJumper stops whatever is running: if both happen, these poses
  // win, for 0.15 seconds.
  if (events.touchedElement) animateJumper({5, 4, 5}, 0.05F);
  showRules();
}

void JumpGameLayer::showRules() {
  jumper_->setPosition(rules_.jumper().position());
  elements_.show(rules_.elements(), [this](const GameElement& sweet) {
    return place(this, picture(kSweet, sweet.picture), {.z = kSweetDepth});
  });
  clouds_.show(rules_.clouds(), [this](const GameElement& cloud) {
    return place(this, picture(kCloud, cloud.picture), {.z = kCloudDepth});
  });
}

void JumpGameLayer::animateJumper(std::initializer_list<int> poses, float secondsEach) {
  jumper_->stopAllActions();
  // numberedPictures takes the path with its %d still open, unlike picture, which fills it in.
  jumper_->run(animate(numberedPictures(getJumpPath(kPose), poses), secondsEach));
}

}  // namespace sweetshop::jump
