/*
 * Shows one of two things at the layer's edge: an animated icon for a friend game, or the host's
 * stickee. showAD stores the request, picks the type, and either hands over to PXAD or lets the
 * icon enter with a puff and then loop its game's frames. Hiding and tapping both send the icon
 * away through outSence. The frames and the two points must be set before the icon moves, and
 * shown_ decides whether a later hide or tap still counts.
 */
#include "kit/extras/FriendGameAdLayer.h"

#include <array>

#include "app/AppConfig.h"
#include "bridge/PXAD.h"
#include "bridge/PXSpread.h"
#include "kit/extras/Frames.h"

namespace sweetshop::lq {
namespace {

using GameType = FriendGameAdLayer::GameType;

struct FriendGame {
  const char* key = "";  // In the names of analytics events.
  const char* frames = "";
  int frameCount = 0;
  float secondsPerFrame = 0;
  float pause = 0;  // After each pass.
};

// Indexed by GameType, so the order must follow that enum.
constexpr std::array<FriendGame, 3> kGames{{
    {"BunnyGarden", "fgames/bunny/%d.png", 2, 0.4F, 0},
    {"BubbleFish", "fgames/fish/%d.png", 2, 0.4F, 0},
    {"PinwheelPark", "fgames/pinwheel/%d.png", 8, 0.15F, 0.2F},
}};

struct Edge {
  bool right;
  float heightShare;
};

// By ADPosition.
constexpr std::array<Edge, 6> kEdges{
    {{false, 0.2F}, {true, 0.2F}, {false, 0.5F}, {true, 0.5F}, {false, 0.8F}, {true, 0.8F}}};
constexpr Edge kUsualEdge = kEdges[2];

constexpr auto kPuff = "fgames/effect%d.png";
constexpr int kPuffFrames = 4;

// kNone is -1 and turns into a huge index here, so it gets the empty record, as does a number past
// the table.
FriendGame gameOf(GameType type) {
  const auto index = static_cast<size_t>(type);
  return index < kGames.size() ? kGames[index] : FriendGame{};
}

std::vector<std::string> framesOf(GameType type) {
  const FriendGame game = gameOf(type);
  return framesUpTo(game.frames, game.frameCount);
}

}  // namespace

void FriendGameAdLayer::showAD(bool show, GameType game, ADPosition position) {
  position_ = position;
  game_ = game;
  if (show) {
    // The choice reads game_, which is why that is stored first. A repeated show that draws the
    // same type leaves the running animation alone.
    const AdType type = chooseAdType();
    if (shown_ && type == adType_) return;
    adType_ = type;
  } else if (!shown_) {
    return;
  }
  // With kNone nothing is up, so the next show is not taken for a repeat.
  shown_ = show && adType_ != AdType::kNone;

  if (adType_ == AdType::kStickee) {
    outSence();
    PXAD::showMCAdStickeeDirectly(shown_, static_cast<int>(position));
    return;
  }

  frames_ = framesOf(game);
  if (shown_) {
    if (!icon_) addIcon();
    choosePoints();
    inSence();
  } else {
    outSence();
  }
  PXAD::showMCAdStickeeDirectly(false, 0);
  if (shown_) PXSpread::flurryLogEventForApp(format("WillShowAdGame:%s", gameOf(game).key));
}

FriendGameAdLayer::AdType FriendGameAdLayer::chooseAdType() const {
  const bool icon = game_ != GameType::kNone && PXSpread::isFriendGamesHasAd();
  // Without a ready stickee no number is drawn. With both available and a rate of 0.3, a draw of
  // 0.2 gives the icon and a draw of 0.7 the stickee.
  if (!PXAD::isStickeeReady()) return icon ? AdType::kIcon : AdType::kNone;
  return icon && randomUnit() < AppConfig::getInstance()->getFriendGameRate() ? AdType::kIcon : AdType::kStickee;
}

void FriendGameAdLayer::addIcon() {
  // Every game's frames are of one size.
  icon_ = place(this, framesOf(GameType::kBubbleFish).front());
  icon_->setPosition({-icon_->width() / 2, height() / 2});
  place(icon_, Button::create({.size = icon_->size(), .onTap = [this] { adBtnCallBack(); }}), {.anchor = kBottomLeft});
}

// For an icon 120 wide in a layer 640 wide, the left edge gives an x of 40 to stand at and -60 to
// leave to, the right edge 600 and 700. A position out of range falls back to the left edge at
// half height.
void FriendGameAdLayer::choosePoints() {
  const auto index = static_cast<size_t>(position_);
  const Edge edge = index < kEdges.size() ? kEdges[index] : kUsualEdge;
  const auto inFromEdge = [&](int points) {
    const auto x = static_cast<float>(points);
    return Vec2{edge.right ? width() - x : x, edge.heightShare * height()};
  };
  const auto iconWidth = static_cast<int>(icon_->width());
  startPos_ = inFromEdge(iconWidth / 3);
  endPos_ = inFromEdge(-iconWidth / 2);
}

// This may cut an exit short, so actions, scale and position are all reset. After 0.8 seconds the
// icon appears with the puff, and playAnimate takes over when that ends.
void FriendGameAdLayer::inSence() {
  const std::vector<std::string> puff = framesUpTo(kPuff, kPuffFrames);
  icon_->setVisible(false);
  icon_->stopAllActions();
  icon_->setScale(1);
  icon_->setPosition(startPos_);
  icon_->setPicture(puff.front());
  icon_->run(sequence(delay(0.8F), showSelf(), animate(puff, 0.1F), call([this] { playAnimate(); })));
}

void FriendGameAdLayer::playAnimate() {
  const FriendGame game = gameOf(game_);
  // An unknown game has no frames, so there is nothing to loop.
  if (frames_.empty() || game.frameCount == 0) return icon_->setVisible(false);
  icon_->run(forever(sequence(animate(frames_, game.secondsPerFrame), delay(game.pause))));
}

void FriendGameAdLayer::outSence() {
  if (!icon_) return;
  icon_->stopAllActions();
  if (!frames_.empty()) icon_->setPicture(frames_.front());
  icon_->run(
      sequence(scaleTo(0.2F, 1.2F), spawn(easeExponentialIn(moveTo(0.2F, endPos_)), scaleTo(0.2F, 1)), hideSelf()));
}

void FriendGameAdLayer::adBtnCallBack() {
  // The icon is still there to be tapped while it leaves.
  if (!shown_ || adType_ != AdType::kIcon) return;
  PXSpread::openFriendGamesAdType(static_cast<int>(game_));
  outSence();
  // Cleared so that a second tap is ignored and the next show starts afresh.
  shown_ = false;
  PXSpread::flurryLogEventForApp(format("ClickAdGame:%s", gameOf(game_).key));
}

}  // namespace sweetshop::lq
