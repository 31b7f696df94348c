#include "game/screens/map/LevelRoad.h"

#include <algorithm>
#include <array>

#include "kit/widgets/Digits.h"

namespace sweetshop {
namespace {

constexpr auto kTile = "map/map_%d.jpg";
constexpr auto kClosedLevel = "map/ui_gkd.png";
constexpr auto kOpenLevel = "map/ui_gkd_1.png";
constexpr auto kDigits = "map/map_gksz_";
constexpr auto kMarker = "map/map_gkd_2.png";
constexpr auto kMarkerWide = "map/map_gkd_3.png";
constexpr auto kShine = "map/ui_gkx_1.png";
constexpr auto kShineWide = "map/ui_gkx_2.png";

// Where the road passes on each tile of its loop.
constexpr std::array<Vec2, 6> kButtonPlaces{
    {{0.58F, 0.98F}, {0.45F, 0.8F}, {0.6F, 0.6F}, {0.4F, 0.6F}, {0.5F, 0.55F}, {0.42F, 0.98F}}};

// Before this stage the road is seen from its beginning.
constexpr int kFirstScrolledStage = 5;
constexpr int kTilesAhead = 2;

}  // namespace

LevelRoad::LevelRoad(int highestOpen, LevelCallback onPick)
    : ButtonScrollView(windowSize(), ScrollDirection::kVertical),
      highestOpen_(highestOpen),
      onPick_(std::move(onPick)),
      tile_(Sprite::create(format(kTile, 1))->size()) {
  const int reached = std::max(highestOpen, kFirstScrolledStage);
  const int tiles = reached + kTilesAhead;
  setContentSize({tile_.width, tile_.height * static_cast<float>(tiles)});
  // One tile more than can be scrolled to, and lower tiles in front: a button may reach into the tile above its own.
  Buttons buttons;
  for (int level = 1; level <= tiles + 1; ++level) buttons.emplace_back(addTile(level, tiles + 1 - level));
  setAllButtons(std::move(buttons));

  for (int level = 1; level < highestOpen; ++level) openLevel(level);
  markAsHighest(openLevel(highestOpen));
  setOffset(offsetShowing(reached));
}

Pomeli::MovableButton* LevelRoad::addTile(int level, int depth) {
  const size_t phase = static_cast<size_t>(level - 1) % kButtonPlaces.size();
  Sprite* tile = place(container(), format(kTile, static_cast<int>(phase) + 1),
                       {.points = tile_.at(0.5F, static_cast<float>(level - 1)), .anchor = kBottomCentre, .z = depth});

  auto* button = Pomeli::MovableButton::create(
      {.normal = kClosedLevel, .zoom = false, .onTap = [this, level] { onPick_(level); }});
  place(tile, button, {.at = kButtonPlaces[phase]})->setTouchEnabled(false);
  placeDigits(button, kDigits, level, {.single = {0.5F, 0.3F}, .tens = {0.4F, 0.3F}, .units = {0.55F, 0.3F}});
  return button;
}

Button* LevelRoad::openLevel(int level) {
  Button* button = getAllButtons()[static_cast<size_t>(level - 1)];
  button->setBackground(ControlState::kNormal, kOpenLevel);
  button->setTouchEnabled(true);
  return button;
}

void LevelRoad::markAsHighest(Button* button) {
  discard(marker_);
  marker_ = place(button, kMarker, {.at = kCentre});
  marker_->run(forever(animate({kMarker, kMarkerWide}, 0.2F)));
}

void LevelRoad::beginScrollViewAni() {
  if (highestOpen_ >= kFirstScrolledStage) return scrollTo(offsetShowing(highestOpen_ + kTilesAhead), 1);
  // To the road's beginning, unless the level to play would then be under the title bar or beyond the window.
  constexpr float kHeadroom = 130;
  const Node* next = marker_->parent();
  scrollTo({0, std::min(height() - kHeadroom - next->parent()->y() - next->y(), 0.0F)}, 1);
}

void LevelRoad::openNextLevel() {
  if (static_cast<size_t>(highestOpen_) >= getAllButtons().size()) return;
  Button* button = openLevel(++highestOpen_);
  markAsHighest(button);
  place(button, kShine, {.at = kCentre})->run(sequence(animate({kShine, kShineWide}, 0.3F), removeSelf()));
}

}  // namespace sweetshop
