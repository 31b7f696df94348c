/*
 * Draws a transition between two scenes from the number of steps taken so far. The steps give the
 * progress, a share from 0 to 1, and the kind of transition turns that share into shifts or
 * opacities.
 */
#include "engine/scene/SceneChange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Scenes park things beyond the window's edges, which must not show on the neighbour.
void drawShifted(Renderer& renderer, Scene& scene, Vec2 shift) {
  renderer.pushScissor(Rect::of(shift, windowSize()));
  scene.visit(renderer, Affine::translation(shift));
  renderer.popScissor();
}

int opacityOf(float share) { return static_cast<int>(share * kOpaque); }

}  // namespace

bool SceneChange::isOver() const { return steps_ >= std::lround(transition_.seconds * kStepsPerSecond); }

float SceneChange::progress() const {
  // Asking isOver() first means that a transition of zero seconds gives 1 and never divides by
  // zero.
  return isOver() ? 1 : static_cast<float>(steps_) * kStepSeconds / transition_.seconds;
}

void SceneChange::draw(Renderer& renderer) {
  const Size window = windowSize();
  const float share = progress();
  // Squaring makes the motion start fast and settle gently: halfway through a slide from the
  // right, the incoming scene is just 0.25 of a window from its place and the outgoing one is 0.75
  // out.
  const float remaining = (1 - share) * (1 - share);

  switch (transition_.kind) {
    case Transition::Kind::kCut:
      incoming_->visit(renderer, {});
      break;
    case Transition::Kind::kSlideInFromLeft:
    case Transition::Kind::kSlideInFromRight: {
      const float side = transition_.kind == Transition::Kind::kSlideInFromRight ? 1 : -1;
      drawShifted(renderer, *outgoing_, window.at(side * (remaining - 1), 0));
      drawShifted(renderer, *incoming_, window.at(side * remaining, 0));
      break;
    }
    case Transition::Kind::kMoveInFromBottom:
      outgoing_->visit(renderer, {});
      drawShifted(renderer, *incoming_, window.at(0, -remaining));
      break;
    case Transition::Kind::kFade:
      (share < 0.5F ? outgoing_ : incoming_)->visit(renderer, {});
      // The black is full at the halfway point, which hides the swap of scenes; at a share of 0.25
      // it is half opaque.
      renderer.fill({}, Rect::of(window), premultiplied(kBlack, opacityOf(1 - std::abs(2 * share - 1))));
      break;
    case Transition::Kind::kCrossFade:
      drawCrossFade(renderer);
      break;
  }
}

void SceneChange::drawCrossFade(Renderer& renderer) {
  if (!incomingPicture_) {
    incomingPicture_ = RenderTexture::create(windowSize());
    incomingPicture_->setPosition(windowSize().centre());
  }
  // Painted into a picture first, the scene fades as a whole, so overlapping nodes do not show
  // through each other.
  incomingPicture_->beginWithClear({.a = kOpaque});
  incoming_->paint();
  incomingPicture_->end();

  outgoing_->visit(renderer, {});
  incomingPicture_->sprite()->setOpacity(opacityOf(progress()));
  incomingPicture_->visit(renderer, {});
}

}  // namespace engine
