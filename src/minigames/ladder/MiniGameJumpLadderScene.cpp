/*
 * Shows the ladder game and turns button taps into hops. A tap goes to the rules first, and their
 * answer decides whether the figure climbs or the stair scrolls beneath it. The rules hold the new
 * resting places at once, while the nodes take kHopSeconds to glide there. When the hop's
 * animation ends, land() tells the rules, shows the result and lets the buttons work again.
 * Throughout, steps_ mirrors the rules' stair, index by index.
 */
#include "minigames/ladder/MiniGameJumpLadderScene.h"

#include "minigames/shell/NumberedPictures.h"
#include "minigames/shell/PlaySounds.h"

namespace sweetshop {
namespace {

using namespace ladder;
using MiniGameUtil::getGetJumpLadderPath;

constexpr auto kSky = "beijing.png";
constexpr auto kMeadow = "zhongjing.png";
constexpr auto kDecoration = "beidaoju%d.png";
constexpr int kDecorationPictures = 6;
constexpr auto kFigure = "ren%d.png";
constexpr auto kExplosion = "baozha_%d.png";
constexpr auto kOneStepButton = "anniu3.png";
constexpr auto kOneStepButtonPressed = "anniu4.png";
constexpr auto kTwoStepsButton = "anniu1.png";
constexpr auto kTwoStepsButtonPressed = "anniu2.png";

// The values count up from -1, so decorations are at 0 and the explosion at 3. The meadow's depth
// is among the scene's own children, the others are within the game layer.
enum Depth { kMeadowDepth = -1, kDecorationDepth, kStepDepth, kFigureDepth, kExplosionDepth };
constexpr int kGameLayerDepth = 1;
constexpr int kButtonDepth = 3;

constexpr float kHopSeconds = 0.2F;

const MiniGameRegistration registration({.id = 1, .scene = MiniGameJumpLadderScene::scene});

// x is where the anchor lies, so a full width past the left edge is enough for an anchor anywhere
// from 0 to 1.
bool hasLeftTheWindow(const Node* node) { return node->x() < -node->width(); }

}  // namespace

Scene* MiniGameJumpLadderScene::scene() { return sceneOf(make<MiniGameJumpLadderScene>()); }

MiniGameJumpLadderScene::MiniGameJumpLadderScene()
    : MiniGameScene({.bestScoreKey = "GAME_JUMPLADDER_HIGHSCORE",
                     .background = getGetJumpLadderPath(kSky),
                     .start = MiniGameStart::kCountDown,
                     .seconds = kGameSeconds}),
      rules_(LadderProp::cloudWidth()),
      gameLayer_(Layer::create()) {
  addChild(gameLayer_, kGameLayerDepth);
  MiniGameUtil::scaleLayerToMiddleTop(gameLayer_);
  // The left one goes first, because scroll() looks at the front of the deque alone to see what
  // has left.
  addDecoration()->setPosition({123, 342});
  addDecoration()->setPosition({262, 396});
  // The steps must be there before the figure, which is placed on the first of them.
  addNewSteps({});
  figure_ = place(gameLayer_, getGetJumpLadderPath(format(kFigure, 1)),
                  {.points = steps_.front()->position(), .anchor = Vec2{0.6F, 0}, .z = kFigureDepth});
  meadow_ = place(this, getGetJumpLadderPath(kMeadow), {.anchor = kBottomLeft, .z = kMeadowDepth});
  addButtons();
}

void MiniGameJumpLadderScene::addButtons() {
  const auto button = [this](int steps, const char* normal, const char* pressed) {
    return MenuItem::create({.normal = getGetJumpLadderPath(normal),
                             .selected = getGetJumpLadderPath(pressed),
                             .onTap = [this, steps] { hop(steps); }});
  };
  oneStep_ = button(1, kOneStepButton, kOneStepButtonPressed);
  twoSteps_ = button(2, kTwoStepsButton, kTwoStepsButtonPressed);
  place(this, Menu::create({oneStep_, twoSteps_}), {.points = kMiniGameSizeDevice.at(0.5F, 0.15F), .z = kButtonDepth})
      ->alignInRow(10);
}

Sprite* MiniGameJumpLadderScene::addDecoration() {
  const std::string picture = getGetJumpLadderPath(format(kDecoration, randomInt(1, kDecorationPictures)));
  return decorations_.emplace_back(place(gameLayer_, picture, {.z = kDecorationDepth}));
}

void MiniGameJumpLadderScene::addNewSteps(Vec2 offset) {
  // The number of nodes is also the index of the first step without one. This holds because both
  // deques grow at the back and shrink at the front.
  while (steps_.size() < rules_.stair().size()) {
    const Step& step = rules_.stair()[steps_.size()];
    steps_.emplace_back(
        place(gameLayer_, LadderProp::create(step), {.points = step.position + offset, .z = kStepDepth}));
  }
}

void MiniGameJumpLadderScene::playFrame() {
  rules_.tick();
  // After a bomb isOver() stays false for some more ticks, which gives the explosion time to show.
  if (rules_.isOver()) gameOver();
}

void MiniGameJumpLadderScene::hop(int steps) {
  if (!isPlaying()) return;
  const LadderRules::Hop hop = rules_.hop(steps);
  if (hop == LadderRules::Hop::kRefused) return;
  // They stay off until land() turns them on again.
  setButtonsEnabled(false);
  audio().playEffect(kHopSound);

  const Vec2 climb = kStride * static_cast<float>(steps);
  if (hop == LadderRules::Hop::kFigureMoves) {
    figure_->run(jumpBy(kHopSeconds, climb, climb.y + kStride.y / 2, 1));
  } else {
    // The figure comes down where it took off, as the stair moves towards it by the same climb.
    figure_->run(jumpBy(kHopSeconds, {}, climb.y + kStride.y, 1));
    scroll(-climb);
  }
  // Four pictures at a quarter of kHopSeconds each last as long as the jump, so land() runs as the
  // figure touches down.
  figure_->run(sequence(
      animate(numberedPictures(getGetJumpLadderPath(kFigure), {1, 2, 3, 4}), kHopSeconds / 4, AfterAnimation::kRestore),
      call([this] { land(); })));
}

void MiniGameJumpLadderScene::scroll(Vec2 shift) {
  // The meadow is passed once and not replaced, so later scrolls have to do without it.
  if (meadow_ && hasLeftTheWindow(meadow_)) discard(meadow_);
  if (meadow_) meadow_->run(moveBy(kHopSeconds, shift));

  if (hasLeftTheWindow(decorations_.front())) {
    decorations_.front()->removeFromParent();
    decorations_.pop_front();
    Sprite* next = addDecoration();
    // Drawn on its own line, because C++ leaves open which of two arguments is evaluated first,
    // and the scatter treats them differently.
    const int first = randomBits();
    next->setPosition(kMiniGameSizeDevice.at(kTopRight) + next->at(0.5F, 1) + decorationScatter(first, randomBits()));
  }
  for (Sprite* decoration : decorations_) decoration->run(moveBy(kHopSeconds, shift));

  // The rules have already moved their stair, so new steps are set back by the scroll. After a hop
  // of one they start 62 to the right and 44 above their resting place. They must exist before the
  // loop below, which brings them in with the others.
  addNewSteps(-shift);
  for (LadderProp* step : steps_) step->run(moveBy(kHopSeconds, shift));
}

void MiniGameJumpLadderScene::land() {
  // Fetched before the rules land, since that may drop steps and lower the index while steps_
  // still has its old front.
  LadderProp* step = steps_[rules_.figureIndex()];
  rules_.land();
  if (rules_.hasHitBomb()) {
    explode(step);
  } else {
    step->propFadeOut();
  }
  // The rules have dropped steps from the bottom, so the same number of nodes goes here and the
  // indices agree again.
  for (; steps_.size() > rules_.stair().size(); steps_.pop_front()) steps_.front()->removeFromParent();
  setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::explode(Node* step) {
  // The wobble and the bomb's pulse belong to the children, which are hidden along with the step.
  step->stopAllActions();
  step->setVisible(false);
  const auto frames = numberedPictures(getGetJumpLadderPath(kExplosion), {1, 2, 3});
  place(gameLayer_, frames.front(), {.points = figure_->position(), .z = kExplosionDepth})->run(animate(frames, 0.1F));
  audio().playEffect(kBoomSound);
}

void MiniGameJumpLadderScene::setButtonsEnabled(bool enabled) {
  oneStep_->setEnabled(enabled);
  twoSteps_->setEnabled(enabled);
}

}  // namespace sweetshop
