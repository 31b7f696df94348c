/*
 * Deals sixteen cards and plays the pairs game on them. Each tap goes to turn(), which remembers
 * up to two cards; when the second has been on show, a mismatch costs a point and turns both back.
 * The two stay remembered until a later tap finds them at rest, so no third card can open in
 * between. playFrame() ends the game when the points run out or all cards are up.
 */
#include "minigames/memory/MiniGameCardMemoryLayer.h"

#include <algorithm>

#include "minigames/shell/panels/MiniGamePurchasePopLayer.h"

namespace sweetshop {
namespace {

using State = MiniGameCardItem::State;

constexpr int kSide = 4;
constexpr int kKinds = 9;  // Each has two pictures that look alike, of which a game deals one.
constexpr Vec2 kFirstCard{66.25F, 315.75F};
constexpr Size kCell{62.5F, 82.5F};
constexpr int kUnlockPrice = 300;

const MiniGameRegistration registration({.restartId = 2, .scene = MiniGameCardMemoryLayer::scene});

// Every picture twice.
std::vector<int> choosePictures() {
  std::vector<int> pictures;
  while (std::ssize(pictures) < kSide * kSide) {
    const int kind = randomBits() % kKinds;
    // Pictures 2k and 2k + 1 are of kind k, so 6 and 7 both mean kind 3. Skipping a kind already
    // dealt keeps two lookalikes that are not a pair off the table. Eight of the nine kinds are
    // needed, so the loop finds enough.
    if (std::ranges::any_of(pictures, [kind](int picture) { return picture / 2 == kind; })) continue;
    pictures.insert(pictures.end(), 2, 2 * kind + (randomBits() % 100 > 50 ? 0 : 1));
  }
  return pictures;
}

}  // namespace

Scene* MiniGameCardMemoryLayer::scene() { return sceneOf(make<MiniGameCardMemoryLayer>()); }

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer()
    : MiniGameScene({.bestScoreKey = "GAME_TWO_HIGHSCORE", .background = lawn(), .z = 1, .fullRewardScore = 60}) {
  MiniGameUtil::scaleLayerToMiddleBottom(this);
  Menu* table = place(this, Menu::create(), {.z = 3});
  std::vector<int> deck = choosePictures();
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const auto drawn = deck.begin() + randomBits() % std::ssize(deck);
      // Rows go downwards: column 2 of row 1 lies at 66.25 + 125 = 191.25 and 315.75 - 82.5 =
      // 233.25.
      auto* card = place(table, MiniGameCardItem::createCardItem(*drawn),
                         {.points = kFirstCard + kCell.at(static_cast<float>(column), -static_cast<float>(row))});
      // Taking the picture out of the deck deals each entry once, and the deck is empty after the
      // last card.
      deck.erase(drawn);
      card->onTap([this, card] { turn(card); });
      cards_.push_back(card);
    }
  }
}

void MiniGameCardMemoryLayer::restMenu() {
  parent()->addChild(MiniGamePurchasePopLayer::scene(kUnlockPrice, this), 50);
}

void MiniGameCardMemoryLayer::playFrame() {
  const auto isUp = [](const MiniGameCardItem* card) { return card->state() == State::kFaceUp; };
  // A card is kFaceUp only after its moment on show, so the last pair is seen before the game
  // ends.
  if (score_ == 0 || std::ranges::all_of(cards_, isUp)) gameOver();
}

void MiniGameCardMemoryLayer::turn(MiniGameCardItem* card) {
  if (card->state() != State::kFaceDown) return;
  // Forgetting the old pair makes this card the first of a new one. While the old pair is still
  // turning, both pointers stay set and the tap does nothing.
  if (isPairSettled()) firstItem_ = secondItem_ = nullptr;

  if (!firstItem_) {
    firstItem_ = card;
    card->turnFront();
  } else if (!secondItem_) {
    secondItem_ = card;
    // Only the second card gets a callback, as there is nothing to compare before it is shown.
    card->turnFront([this] {
      if (firstItem_->isPair(secondItem_)) return;
      --score_;
      firstItem_->turnBack();
      secondItem_->turnBack();
    });
  }
}

bool MiniGameCardMemoryLayer::isPairSettled() const {
  if (!secondItem_) return false;
  // A matching pair comes to rest face up, any other face down. firstItem_ needs no check of its
  // own, because secondItem_ is set only after it.
  const State resting = firstItem_->isPair(secondItem_) ? State::kFaceUp : State::kFaceDown;
  return firstItem_->state() == resting && secondItem_->state() == resting;
}

}  // namespace sweetshop
