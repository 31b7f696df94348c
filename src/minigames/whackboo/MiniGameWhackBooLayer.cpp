/*
 * Runs a game of nine holes in which waves of items rise, and taps on them change the score and
 * the clock. One timer asks the planner for a wave every 1.2 seconds and spreads it over the free
 * holes, another counts the seconds played, and playFrame() ends the game when the clock runs out.
 * The planner goes by the seconds played, so time won or lost does not shift its stages.
 */
#include "minigames/whackboo/MiniGameWhackBooLayer.h"

namespace sweetshop {
namespace {

using namespace whackboo;
using MiniGameUtil::getWhackBooPath;

constexpr auto kHole = "dong2.png";
constexpr auto kFrontRim = "dong1.png";
constexpr float kWaveSeconds = 1.2F;

const MiniGameRegistration registration({.restartId = 4, .scene = MiniGameWhackBooLayer::scene});

}  // namespace

Scene* MiniGameWhackBooLayer::scene() { return sceneOf(make<MiniGameWhackBooLayer>()); }

MiniGameWhackBooLayer::MiniGameWhackBooLayer()
    : MiniGameScene({.bestScoreKey = "GAME_FOUR_HIGHSCORE",
                     .background = lawn(),
                     .seconds = kSeconds,
                     .z = 4,
                     .fullRewardScore = 5500}) {
  MiniGameUtil::scaleLayerToMiddleBottom(this);
  for (const float y : {284.5F, 192.0F, 99.5F}) {
    for (const float x : {60.0F, 160.0F, 260.0F}) addHole({x, y});
  }
  schedule("wave", kWaveSeconds, [this] { createWhack(); });
  schedule("second", 1, [this] { playSeconds_ += isPlaying() ? 1 : 0; });
}

void MiniGameWhackBooLayer::addHole(Vec2 centre) {
  Sprite* hole = place(this, getWhackBooPath(kHole), {.points = centre});
  MiniGameWhackItem* item = items_.emplace_back(MiniGameWhackItem::createCardItem(hole->at(0.5F, 0.25F)));
  item->onTap([this, item] {
    if (!isPlaying()) return;
    const MiniGameWhackItem::Reward reward = item->whack();
    score_ += reward.points;
    clock_.addSeconds(reward.seconds);
  });
  // Drawn between the hole and its front rim, so the item seems to come from inside.
  place(hole, Menu::create({item}), {.z = 1});
  place(hole, getWhackBooPath(kFrontRim), {.at = kCentre, .z = 2});
}

void MiniGameWhackBooLayer::playFrame() {
  clock_.tick();
  if (clock_.secondsLeft() <= 0) gameOver();
}

void MiniGameWhackBooLayer::createWhack() {
  if (!isPlaying()) return;
  // The planner counts the whole wave as placed, even items that then find no free hole.
  const Wave wave = planner_.next(playSeconds_);
  std::vector<MiniGameWhackItem*> free = items_;
  std::erase_if(free, [](const MiniGameWhackItem* item) { return !item->isFree(); });

  // What finds no free hole stays away.
  for (int kind = 0; kind < kKindCount; ++kind) {
    for (int left = wave[kind]; left > 0 && !free.empty(); --left) {
      const auto chosen = free.begin() + randomBits() % std::ssize(free);
      (*chosen)->goOut(static_cast<Kind>(kind), playSeconds_);
      // Taking the hole off the list keeps a second item of the same wave from landing in it.
      free.erase(chosen);
    }
  }
}

}  // namespace sweetshop
