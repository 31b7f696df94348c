/*
 * Follows each piece of fruit through three states: not stroked, stroked, and done. A move of the
 * finger inside a piece's band marks it as stroked, and lifting the finger cuts it and puts the
 * next pieces on the board, which can then be stroked in turn. The dotted lines and the moving
 * knife only show the player what to do; no cut depends on them. The step finishes when the second
 * of the two halves is sliced.
 */
#include "cooking/cream/CreamCutStrawberryScene.h"

#include "cooking/cream/CreamMakeStrawberryJuicerScene.h"
#include "game/screens/shop/BuyFoodsScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kSheet = "rosefrostcup/CutStrawberryScense.plist";
constexpr auto kBoard = "rosefrostcup/qg/qg_ab.png";
constexpr auto kStrawberry = "qg_cm.png";
constexpr auto kTop = "qg_cmy.png";
constexpr auto kBody = "qg_cmq.png";
constexpr auto kLeftSlice = "qg_lb_1.png";
constexpr auto kRightSlice = "qg_lb_2.png";
constexpr auto kSplash = "qg_lb_3.png";
constexpr auto kKnife = "qg_dao.png";
constexpr auto kDottedLine = "qg_xx.png";
constexpr auto kCutSound = "sound/cut.mp3";

// The values left out count on from the one before: the whole fruit is at 2, the pieces are at 5,
// and the dotted line, at 8, lies over the knife.
enum Depth { kBoardDepth = 1, kWholeDepth, kTopDepth = 4, kPieceDepth, kKnifeDepth = 7, kLineDepth };

// Places across the board are fractions of its layer's width.
struct Half {
  const char* picture;
  const char* cutOpen;
  float x;
  float knifeX;
  float splashX, leftSliceX, rightSliceX;
  float blinkSeconds;
};

// In the same order as `halves_`, left then right, since one index serves both. The lines blink at
// different speeds.
constexpr std::array<Half, 2> kHalves{{
    {"qg_cm_z.png", "qg_cm_two.png", 0.33F, 0.43F, 0.32F, 0.23F, 0.39F, 0.5F},
    {"qg_cm_y.png", "qg_cm_three.png", 0.67F, 0.78F, 0.65F, 0.61F, 0.77F, 1.25F},
}};

constexpr float kFadeSeconds = 0.3F;
constexpr float kTurnOverFrameSeconds = 0.2F;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kDemonstrationSeconds = 2;
constexpr float kJumpSeconds = 0.01F;

// Where a move counts, about a fruit's position: `side` and `bottom` in its widths, `top` in its heights.
struct Band {
  float side, bottom, top;

  // The direction of the move does not matter.
  bool catches(const Node* fruit, Vec2 from, Vec2 to) const {
    // For a fruit at (500, 500), 200 wide and 300 high, `kAcrossTheTop` spans 370 to 630 across
    // and 520 to 650 upwards. The start of the move is compared with the lower left corner, its
    // end with the upper right one.
    const Vec2 least = fruit->position() + Vec2{-side, bottom} * fruit->width();
    const Vec2 most = fruit->position() + fruit->at(side, top);
    return from.x > least.x && to.x < most.x && from.y > least.y && to.y < most.y;
  }
};

constexpr Band kAcrossTheTop{0.65F, 0.1F, 0.5F};
constexpr Band kDownTheBody{0.2F, -0.65F, 0.65F};
constexpr Band kDownAHalf{0.1F, -0.65F, 0.65F};

}  // namespace

CreamCutStrawberryScene::CreamCutStrawberryScene()
    : CreamStep({.background = kTablecloth,
                 .skipKey = 0,
                 .back = {.scene = &BuyFoodsScene::scene, .sound = {}},
                 .next = afterTheGuide(&CreamMakeStrawberryJuicerScene::scene, 0.3F),
                 .skip = WayOut{.scene = &CreamMakeStrawberryJuicerScene::scene, .slideSeconds = 0.3F}}) {}

bool CreamCutStrawberryScene::init() {
  if (!CreamStep::init()) return false;
  // Must come before the fruit is placed: the pictures named without a folder are frames of this
  // sheet.
  spriteFrames().loadSheet(kSheet);
  place(bottomLayer(), kBoard, {.at = {0.5F, 0.43F}, .z = kBoardDepth});
  whole_.fruit = place(bottomLayer(), kStrawberry, {.at = {0.5F, 0.49F}, .z = kWholeDepth});
  markCut(whole_, {0.5F, 0.58F}, 0, blink(kBlinkSeconds, 1));

  knife_ = place(bottomLayer(), kKnife, {.at = {0.5F, 0.65F}, .z = kKnifeDepth, .scale = 0.7F, .rotation = 10});
  // The knife glides off to the right, then jumps back to where it is now, again and again until a
  // stroke is noticed.
  knife_->run(forever(
      sequence(moveTo(kDemonstrationSeconds, kSizeDevice.at(1.2F, 0.65F)), moveTo(kJumpSeconds, knife_->position()))));

  order().creamCharacter = CreamCharacterSprite::create();
  greet("horizontal_to_slide");
  setTouchEnabled(true);
  return true;
}

void CreamCutStrawberryScene::onTouchesMoved(Touches touches) {
  const Vec2 from = bottomLayer()->toLocal(touches.front().previousLocation);
  const Vec2 to = bottomLayer()->toLocal(touches.front().location);
  // A piece whose fruit isn't on the board yet is passed over, so all of them can be tested on
  // every move.
  const auto test = [&](Piece& piece, const Band& band) {
    if (piece.awaitsStroke() && band.catches(piece.fruit, from, to)) noticeStroke(piece);
  };
  test(whole_, kAcrossTheTop);
  test(body_, kDownTheBody);
  for (Piece& half : halves_) test(half, kDownAHalf);
}

void CreamCutStrawberryScene::noticeStroke(Piece& piece) {
  piece.cut = Cut::kStroked;
  discard(piece.line);
  // Also ends a demonstration that is still waiting to begin. The knife stays hidden until the
  // next one shows it.
  knife_->stopAllActions();
  knife_->setVisible(false);
}

// A lift cuts one stage at most, because the pieces it creates haven't been stroked yet. Both
// halves can go in one lift, though: the left is sliced first, and the right then finds it done
// and finishes the step.
void CreamCutStrawberryScene::onTouchesEnded(Touches /*touches*/) {
  if (cutIfStroked(whole_)) takeTopOff();
  if (cutIfStroked(body_)) halve();
  for (size_t side = 0; side < halves_.size(); ++side) {
    if (cutIfStroked(halves_[side])) slice(side);
  }
}

bool CreamCutStrawberryScene::cutIfStroked(Piece& piece) {
  if (piece.cut != Cut::kStroked) return false;
  piece.cut = Cut::kDone;
  loops().playOnce(kCutSound);
  // A half may still be turning over when it is cut.
  piece.fruit->stopAllActions();
  piece.fruit->run(sequence(fadeOut(kFadeSeconds), removeSelf()));
  return true;
}

void CreamCutStrawberryScene::takeTopOff() {
  place(bottomLayer(), kTop, {.at = {0.5F, 0.63F}, .z = kTopDepth, .opacity = 0})
      ->run(spawn(fadeIn(kFadeSeconds), moveTo(kJumpSeconds, kSizeDevice.at(0.5F, 2))));
  body_.fruit = place(bottomLayer(), kBody, {.at = {0.5F, 0.42F}, .z = kPieceDepth, .opacity = 0});
  body_.fruit->run(fadeIn(kFadeSeconds));

  say("vertical_to_slide");
  markCut(body_, {0.5F, 0.48F}, 90, blink(kBlinkSeconds, 1));
  demonstrateDownwards({{0.6F, 0.6F}}, kFadeSeconds);
}

void CreamCutStrawberryScene::halve() {
  for (size_t side = 0; side < halves_.size(); ++side) {
    const Half& half = kHalves[side];
    // The halves can be stroked from here on, though their lines come only after both frames have
    // been shown, 0.4 seconds later.
    halves_[side].fruit = place(bottomLayer(), half.picture, {.at = {half.x, 0.44F}, .z = kPieceDepth, .opacity = 0});
    halves_[side].fruit->run(spawn(fadeIn(0.1F), animate({half.picture, half.cutOpen}, kTurnOverFrameSeconds)));
  }
  run(after(2 * kTurnOverFrameSeconds, [this] { markHalves(); }));
}

void CreamCutStrawberryScene::slice(size_t side) {
  const auto lay = [this](const char* picture, float x) {
    return place(bottomLayer(), picture, {.at = {x, 0.45F}, .z = kPieceDepth});
  };
  lay(kSplash, kHalves[side].splashX)->run(sequence(delay(kFadeSeconds), fadeOut(kFadeSeconds), removeSelf()));
  lay(kLeftSlice, kHalves[side].leftSliceX);
  lay(kRightSlice, kHalves[side].rightSliceX);

  // With two halves, `1 - side` is the other one: 1 for 0, and 0 for 1.
  if (halves_[1 - side].cut == Cut::kDone) return finish();
  run(after(kFadeSeconds, [this] { demonstrateSlicing(); }));
}

void CreamCutStrawberryScene::markCut(Piece& piece, Vec2 at, float rotation, ActionPtr blinking) {
  piece.line = place(bottomLayer(), kDottedLine, {.at = at, .z = kLineDepth, .rotation = rotation});
  piece.line->run(forever(std::move(blinking)));
}

// A quick player may have sliced a half while it was still turning over.
void CreamCutStrawberryScene::markHalves() {
  for (size_t side = 0; side < halves_.size(); ++side) {
    const Half& half = kHalves[side];
    if (halves_[side].awaitsStroke()) markCut(halves_[side], {half.x, 0.48F}, 90, blink(half.blinkSeconds, 1));
  }
  demonstrateSlicing();
}

void CreamCutStrawberryScene::demonstrateSlicing() {
  std::vector<Vec2> starts;
  for (size_t side = 0; side < halves_.size(); ++side) {
    if (halves_[side].awaitsStroke()) starts.push_back({kHalves[side].knifeX, 0.65F});
  }
  // Both halves may have been stroked by the time a delayed call gets here, and then there is
  // nothing to repeat.
  if (!starts.empty()) demonstrateDownwards(starts);
}

void CreamCutStrawberryScene::demonstrateDownwards(const std::vector<Vec2>& starts, float wait) {
  std::vector<ActionPtr> strokes;
  strokes.reserve(starts.size());
  // One stroke for each start, played in turn: with both halves left, the knife comes down on the
  // left, then on the right, and begins again.
  for (const Vec2 start : starts) {
    strokes.push_back(sequence(placeAt(kSizeDevice.at(start)), showSelf(),
                               moveTo(kDemonstrationSeconds, kSizeDevice.at(start.x, 0.08F)), delay(kJumpSeconds)));
  }
  // An earlier demonstration would go on moving the same knife.
  knife_->stopAllActions();
  // A quarter turn from the 10 degrees that it has for the sideways stroke.
  knife_->setRotation(100);
  knife_->run(sequence(delay(wait), forever(sequence(std::move(strokes)))));
}

}  // namespace sweetshop
