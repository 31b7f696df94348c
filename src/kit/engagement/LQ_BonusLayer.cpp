/*
 * Plays one bonus from start to end as a chain of timed steps, where the callback that ends one
 * animation starts the next. The constructor slides the three boxes in and then enables them; a
 * tap goes to OpenBox, which settles and pays the reward before anything is shown. boxOpenEnd then
 * displays the amount, and addCoinsMoveEnd reveals the two other boxes and removes the layer. The
 * steps share reward_ and closedBoxes_, which OpenBox must have set before the later ones run.
 */
#include "kit/engagement/LQ_BonusLayer.h"

#include "engine/core/Notifications.h"
#include "game/state/CoinService.h"
#include "kit/KrUtilities.h"
#include "kit/engagement/LQBonusMenuItem.h"
#include "kit/popups/KrPopLayer.h"
#include "kit/widgets/LQImageLabelSprite.h"

namespace sweetshop {
namespace {

constexpr auto kTitle = "ui/sbox.png";
constexpr auto kClosedBox = "ui/box1.png";
constexpr auto kRays = "ui/guang.png";
constexpr auto kPlus = "ui/jia.png";
constexpr auto kCoin = "ui/jb.png";
constexpr auto kDigits = "ui/bonus_%d.png";

constexpr int kSmall = 2;
constexpr int kMedium = 6;
constexpr int kLarge = 10;
constexpr float kRowScale = 0.6F;

const char* openBoxWith(int coins) {
  if (coins == kSmall) return "ui/box2.png";
  return coins == kMedium ? "ui/box3.png" : "ui/box4.png";
}

}  // namespace

LQ_BonusLayer::LQ_BonusLayer() {
  auto* backdrop = place(this, KrUI::KrPopLayer::create());
  backdrop->setIsSelfDismiss(false);
  backdrop->run(fadeTo(0.3F, 150));

  boxLayer_ = place(this, Layer::create(), {.z = 1});
  boxLayer_->setSize(kSizeDevice);
  KrUtilities::scaleLayerToMiddleBottom(boxLayer_);
  place(boxLayer_, kTitle, {.at = {0.5F, 0.76F}});
  InitBox();

  // The fitted position and scale are read here, while the layer still has them, and become the
  // targets of the two actions. Only afterwards is it shrunk to 0.3 and moved one device height
  // down, so setting the start values first would make it animate to the wrong place.
  const Vec2 home = boxLayer_->position();
  boxLayer_->run(scaleTo(0.3F, boxLayer_->scale()));
  boxLayer_->run(sequence(moveTo(0.5F, home), call([this] { setBoxesEnabled(true); })));
  boxLayer_->setScale(0.3F);
  boxLayer_->setY(home.y - kSizeDevice.height);
}

int LQ_BonusLayer::rewardFor(int roll, int bonusesTaken) {
  // The second bonus pays 10 whatever the roll. The first pays 2 for rolls 1 to 50 and 6 above
  // that, never 10. From the third on, 1 to 50 pays 2, 51 to 80 pays 6 and 81 to 100 pays 10.
  if (bonusesTaken == 1) return kLarge;
  if (roll <= 50) return kSmall;
  return bonusesTaken > 0 && roll > 80 ? kLarge : kMedium;
}

void LQ_BonusLayer::InitBox() {
  Menu* row = place(boxLayer_, Menu::create());
  for (const float x : {0.25F, 0.5F, 0.75F}) {
    MenuItem* box =
        place(row, MenuItem::create({.normal = kClosedBox}), {.points = kSizeDevice.at(x, 0.3F), .scale = kRowScale});
    box->onTap([this, box] { OpenBox(box); });
    closedBoxes_.emplace_back(box);
  }
  setBoxesEnabled(false);
}

void LQ_BonusLayer::setBoxesEnabled(bool enabled) {
  for (const Ref<MenuItem>& box : closedBoxes_) box->setEnabled(enabled);
}

void LQ_BonusLayer::OpenBox(MenuItem* picked) {
  setBoxesEnabled(false);
  picked->setVisible(false);
  // This leaves exactly two boxes in the list, which addCoinsMoveEnd relies on.
  std::erase_if(closedBoxes_, [picked](const Ref<MenuItem>& box) { return box.get() == picked; });

  // Paid in the frame that uses the bonus up, so leaving cannot lose it; but after the counters were told to refresh,
  // so they keep the secret until the box is open.
  reward_ = rewardFor(randomInt(1, 100), LQBonusMenuItem::bonusesTaken());
  // The reward is worked out above this call because rewardFor needs the count without the present
  // bonus.
  LQBonusMenuItem::CountDownAgain();
  coinService().addCoins(reward_);

  Sprite* box = place(boxLayer_, kClosedBox, {.points = picked->position(), .scale = kRowScale});
  box->run(sequence(spawn(moveTo(0.5F, kSizeDevice.centre()), scaleTo(0.5F, 1)), delay(0.2F),
                    animate({kClosedBox, openBoxWith(reward_)}, 0.2F), call([this, box] { boxOpenEnd(box); })));
}

void LQ_BonusLayer::boxOpenEnd(Sprite* box) {
  place(box, kRays, {.at = kCentre, .opacity = 30})->run(forever(rotateBy(2, 360)));

  // The coin and the number are children of the plus sign, so a single move and scale carries all
  // three.
  Sprite* plus = place(boxLayer_, kPlus, {.points = box->position() - Vec2{10, 0}, .scale = 0});
  Sprite* coin = place(plus, kCoin, {.at = kCentreRight, .points = {-8, 0}, .anchor = kCentreLeft});
  auto* amount = place(plus, LQImageLabelSprite::node(), {.points = coin->position() + Vec2{coin->width() - 10, 0}});
  amount->mapDigits(kDigits);
  amount->setAnchorPoint(kCentreLeft);
  amount->setTextWithSpace(std::to_string(reward_), -4);

  const Vec2 aboveBox{kSizeDevice.width / 2 - 25, box->y() + box->height() / 2};
  plus->run(sequence(spawn(moveTo(0.5F, aboveBox), scaleTo(0.5F, 1)), after(0.3F, [this] { addCoinsMoveEnd(); })));
}

void LQ_BonusLayer::addCoinsMoveEnd() {
  notifications().post(kBonusButtonRefresh);

  if (randomBits() % 2 != 0) std::swap(closedBoxes_.front(), closedBoxes_.back());
  auto box = closedBoxes_.begin();
  // Skipping the paid amount leaves two for the two boxes: a reward of 6 shows 2 and 10. The
  // reward must be one of the three amounts, or the iterator would run past the end. The disabled
  // picture is the one to change, as the boxes have been disabled since OpenBox.
  for (const int coins : {kSmall, kMedium, kLarge}) {
    if (coins != reward_) (*box++)->setPicture(ControlState::kDisabled, openBoxWith(coins));
  }

  boxLayer_->run(sequence(delay(2), moveTo(0.5F, {0, kSizeDevice.height}), call([this] { removeFromParent(); })));
}

}  // namespace sweetshop
