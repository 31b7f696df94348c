/*
 * Cuts the icing picture to the heart's outline, and fails to initialise when the heart picture
 * cannot be made.
 */
#include "kit/extras/TestClipLayer.h"

namespace sweetshop {
namespace {

constexpr auto kHeartStencil = "dn_wct_ttq_1.png";
constexpr auto kIcing = "dn_wct_pzt.png";

}  // namespace

bool TestClipLayer::init() {
  Sprite* stencil = Sprite::create(kHeartStencil);
  if (!stencil) return false;
  ClippingNode* clip = place(this, ClippingNode::create(stencil), {.points = {160, 160}, .anchor = kCentre});
  clip->setSize({100, 100});
  clip->setAlphaThreshold(0.05F);
  // Uses the clip's size, so that has to be set first.
  stencil->setPosition(clip->size().centre());
  place(clip, kIcing);
  return true;
}

}  // namespace sweetshop
