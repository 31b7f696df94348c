/*
 * Moves one item out of its hole and back, and settles what a tap on it earns. goOut() starts a
 * chain of actions: rise, become tappable, stay, then goIn(), which ends in rest(). A paying tap
 * breaks that chain, and the score label's own actions lead to rest() instead. Visibility marks
 * the hole as taken, so both paths must end in rest() or the hole would stay out of use.
 */
#include "minigames/whackboo/MiniGameWhackItem.h"

#include "minigames/shell/MiniGameImageLabelSprite.h"
#include "minigames/shell/MiniGameUtil.h"
#include "minigames/shell/PlaySounds.h"
#include "minigames/shell/SetPictures.h"

namespace sweetshop {
namespace {

using namespace whackboo;
using MiniGameUtil::getWhackBooPath;

struct KindInfo {
  const char* picture;
  const char* sound;
  MiniGameWhackItem::Reward reward;
};

// Indexed by Kind, so the rows must stay in the enum's order.
constexpr std::array<KindInfo, kKindCount> kKinds{{
    {"coins1.png", kPopSound, {40}},
    {"coinsx2.png", "sound/MiniGames/WhackBoo/WhackBoo_coin.mp3", {200}},
    {"coins2.png", kPopSound, {100}},
    {"time.png", kMoreTimeSound, {5, 5}},
    {"bomb.png", kBoomSound, {-5, -5}},
}};

constexpr auto kExplosion = "boom.png";
constexpr auto kPointDigits = "h_%d.png";
constexpr auto kTimeDigits = "%d.png";
constexpr auto kPlus = "jia.png";
constexpr auto kMinus = "jian.png";
constexpr auto kLetterS = "s.png";
constexpr auto kClockIcon = "clock.png";

constexpr Vec2 kRise{0, 70};
constexpr float kRiseSeconds = 0.3F;
constexpr float kStaySeconds = 2;
constexpr float kBriefStaySeconds = 1.5F;
constexpr int kHurryAfterSeconds = 20;

Node* rewardLabel(MiniGameWhackItem::Reward reward) {
  auto* label = MiniGameImageLabelSprite::node();
  label->setAlignment(MiniGameImageLabelSpriteTextAlignment::kCentre);
  label->setAnchorPoint(kCentreLeft);
  label->mapDigits(getWhackBooPath(reward.seconds == 0 ? kPointDigits : kTimeDigits).c_str());
  if (reward.seconds == 0) {
    label->setText(std::to_string(reward.points));
    return label;
  }
  label->mapTextWithImageName('+', getWhackBooPath(kPlus));
  label->mapTextWithImageName('-', getWhackBooPath(kMinus));
  label->mapTextWithImageName('s', getWhackBooPath(kLetterS));
  label->setText(format("%+ds", reward.seconds));
  // The icon stands to the left of the first character, so the text has to be set before it.
  place(label, MiniGameUtil::getUICommonPath(kClockIcon),
        {.points = label->children().front()->position(), .anchor = kCentreRight, .scale = 0.8F});
  return label;
}

}  // namespace

MiniGameWhackItem::MiniGameWhackItem(Vec2 home) : home_(home) { rest(); }

void MiniGameWhackItem::goOut(Kind kind, int playSeconds) {
  kind_ = kind;
  armoured_ = kind == kArmouredCoin;
  setPictures(*this, getWhackBooPath(kKinds[kind].picture));
  setVisible(true);
  const bool brief = playSeconds > kHurryAfterSeconds || kind == kClock || kind == kBomb;
  // An untapped item with the long stay keeps its hole taken for 0.3 + 2 + 0.3 = 2.6 seconds,
  // longer than two waves.
  run(sequence(spawn(scaleTo(kRiseSeconds, 1), moveBy(kRiseSeconds, kRise)), call([this] { tappable_ = true; }),
               after(brief ? kBriefStaySeconds : kStaySeconds, [this] { goIn(); })));
}

void MiniGameWhackItem::goIn() {
  tappable_ = false;
  run(sequence(spawn(scaleTo(kRiseSeconds, 0), moveBy(kRiseSeconds, -kRise)), call([this] { rest(); })));
}

MiniGameWhackItem::Reward MiniGameWhackItem::whack() {
  if (!tappable_) return {};
  // The first tap on an armoured coin only strips the armour. kind_ stays as it is, so the second
  // tap still pays that kind's 100 points and not the plain coin's 40, and the stay runs on
  // meanwhile.
  if (std::exchange(armoured_, false)) {
    setPictures(*this, getWhackBooPath(kKinds[kCoin].picture));
    audio().playEffect(kBonkSound);
    return {};
  }
  audio().playEffect(kKinds[kind_].sound);
  bSelectedAndFadeOut();
  displayScore();
  return kKinds[kind_].reward;
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
  tappable_ = false;
  // Cancels the pending goIn(), which would otherwise sink the item during its fade.
  stopAllActions();
  if (kind_ == kBomb) {
    setPictures(*this, getWhackBooPath(kExplosion));
    setScale(0);
  }
  run(sequence(scaleTo(0.1F, kind_ == kBomb ? 1.1F : 1.4F), scaleTo(0.1F, 1), fadeOut(0.1F)));
}

// It outlasts the item's own fade, so it is what sends the item home.
void MiniGameWhackItem::displayScore() {
  Node* label = place(this, rewardLabel(kKinds[kind_].reward), {.at = {0.5F, 0.8F}, .z = 1});
  const auto fade = [label](float opacity) {
    for (Node* character : label->children()) character->setOpacity(static_cast<int>(opacity));
  };
  // This takes 0.3 + 0.5 + 0.1 = 0.9 seconds, against 0.3 for the item's fade.
  label->run(sequence(moveBy(0.3F, {0, 35}), delay(0.5F), tween(0.1F, kOpaque, 0, fade), call([this] { rest(); }),
                      removeSelf()));
}

void MiniGameWhackItem::rest() {
  setPosition(home_);
  // A tapped item has faded out, so it must be made opaque again for its next turn.
  MenuItem::setOpacity(kOpaque);
  Node::setVisible(false);
}

}  // namespace sweetshop
