/*
 * Hosts one content node over a dimming mask and runs the two side by side. show and hide drive
 * the mask through dimTo, and leave the content's motion to the entrance and departure of the
 * variant. Removal after a hide hangs on the mask, not on the content. Hosts list themselves while
 * they are running, which lets isAnyShowing answer for all of them.
 */
#include "kit/popups/CPPopLayer.h"

#include <algorithm>

namespace sweetshop::PomeliDraw {
namespace {

constexpr int kMaskDepth = -999;
constexpr int kDimmedOpacity = 90;
// The departures below last as long: 0.36 + 0.04 seconds for the pop-up, 0.4 for the others. With
// a longer one, a host that is to be removed would go before didHide_ is called.
constexpr float kDimSeconds = 0.4F;
// Lets show and hide stop each other's motion without touching other actions on the content.
constexpr int kContentMotionTag = 0x706F70;

struct RunningHosts {
  std::vector<const CPPopLayer*> all;
};

// Left to the autorelease pool by a dying host, so that the purge comes after its content is gone too.
struct TexturePurge : Object {
  ~TexturePurge() override { textures().purgeUnused(); }
};

}  // namespace

CPPopLayer::CPPopLayer(Size size) {
  Node::setSize(size);
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kTouchPriority);
  Node::setTouchEnabled(true);
  mask_ = place(this, ColorLayer::create(kBlack, 0, size), {.z = kMaskDepth});
}

CPPopLayer::~CPPopLayer() {
  std::erase(immortal<RunningHosts>().all, this);
  make<TexturePurge>();
}

bool CPPopLayer::isAnyShowing() {
  // An animated hide clears shown_ at once, but the host still counts until the mask has faded
  // out.
  return std::ranges::any_of(immortal<RunningHosts>().all,
                             [](const CPPopLayer* host) { return host->shown_ || host->mask_->opacity() > 0; });
}

void CPPopLayer::onEnter() { immortal<RunningHosts>().all.push_back(this); }

void CPPopLayer::onExit() { std::erase(immortal<RunningHosts>().all, this); }

// Hides the new content through a method of the variant, so this cannot be called from the base
// constructor. Content stays hidden until show.
void CPPopLayer::setSubNode(Node* node) {
  if (node == subNode_) return;
  discard(subNode_);
  subNode_ = place(this, node, {.at = kCentre, .anchor = kCentre});
  if (subNode_) setHidden(*subNode_);
}

void CPPopLayer::show(bool animated) {
  shown_ = true;
  dimTo(kDimmedOpacity, animated, false);
  if (!subNode_) return;
  subNode_->setInputBlocked(false);
  // Stopping a departure also drops its call to didHide_.
  subNode_->stopAction(kContentMotionTag);
  if (animated) {
    subNode_->run(entrance(*subNode_), kContentMotionTag);
  } else {
    setShown(*subNode_);
  }
}

void CPPopLayer::hide(bool animated, bool remove) {
  shown_ = false;
  if (willHide_) willHide_();
  if (subNode_) {
    subNode_->setInputBlocked(true);
    subNode_->stopAction(kContentMotionTag);
    // Started before the mask's fade: both end in the same step, and the removal must come second.
    if (animated) {
      subNode_->run(sequence(departure(*subNode_), call([this] {
                               if (didHide_) didHide_();
                             })),
                    kContentMotionTag);
    } else {
      // didHide_ is not called on this path.
      setHidden(*subNode_);
    }
  }
  // Comes last, because without animation it may remove the host at once.
  dimTo(0, animated, remove);
}

void CPPopLayer::dimTo(int opacity, bool animated, bool thenRemove) {
  if (animated && animating_) return;
  // This also cancels a removal still waiting at the end of an earlier fade.
  mask_->stopAllActions();
  const auto finish = [this, thenRemove] {
    if (thenRemove) removeFromParent();
  };
  if (animated) {
    mask_->run(sequence(fadeTo(kDimSeconds, opacity), call(finish)));
  } else {
    mask_->setOpacity(opacity);
    finish();
  }
}

void CPPopLayer::setWillHideTarget(Callback willHide, Callback didHide) {
  willHide_ = std::move(willHide);
  didHide_ = std::move(didHide);
}

// Each call subtracts again: a priority of -128 becomes -10128, then -20128. Nodes that are added
// or enabled later keep their own.
void CPPopLayer::changeNodeHandlerPriority(Node* node) {
  constexpr int kHeadStart = 10000;
  if (node->isTouchEnabled()) node->setTouchPriority(node->touchPriority() - kHeadStart);
  for (Node* child : node->children()) changeNodeHandlerPriority(child);
}

// The host's own rectangle sets the area where touches are held back, so a touch outside it is not
// claimed.
bool CPPopLayer::onTouchBegan(const Touch& touch) { return boundingBox().contains(toParent(touch.location)); }

void CPPopUpPopLayer::setShown(Node& content) {
  content.setOpacity(kOpaque);
  content.setScale(1);
}

ActionPtr CPPopUpPopLayer::entrance(Node& content) {
  // The departure ends fully transparent, so opacity must be restored before growing. The scale
  // starts from its present value, so a show that interrupts a hide grows on from there.
  content.setOpacity(kOpaque);
  return easeBounceOut(scaleTo(0.5F, 1));
}

ActionPtr CPPopUpPopLayer::departure(Node& /*content*/) {
  return sequence(easeInOut(1.5F, scaleTo(0.36F, 0)), fadeTo(0.04F, 0));
}

ActionPtr CPDropDownPopLayer::entrance(Node& content) {
  constexpr float kBeat = 2.0F / 15;
  constexpr float kRate = 1.5F;
  // In a host 600 high the centre goes to 240, up to 340 and settles at 300, in three beats that
  // take 0.4 seconds together.
  const Vec2 rest = restingPoint(content);
  content.setScaleY(0.8F);
  return spawn(
      sequence(easeIn(kRate, scaleTo(kBeat, 1, 1.1F)), scaleTo(kBeat, 1, 0.9F), easeOut(kRate, scaleTo(kBeat, 1))),
      sequence(easeIn(kRate, moveTo(kBeat, rest - Vec2{0, 60})), moveTo(kBeat, rest + Vec2{0, 40}),
               easeOut(kRate, moveTo(kBeat, rest))));
}

ActionPtr CPDropDownPopLayer::departure(Node& content) { return easeInOut(1.8F, moveTo(0.4F, hiddenPoint(content))); }

}  // namespace sweetshop::PomeliDraw
