/*
 * Keeps a queue of random items to be sorted and opens more boxes as the player succeeds. The
 * constructor gives each box a picture of its own and fills the queue. After that sortFrontItem()
 * only removes and queueItem() only adds, so the caller must pair them to keep the queue's length.
 */
#include "minigames/sorting/SortingRules.h"

#include <algorithm>

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::sorting {
namespace {

constexpr int kPictures = 16;
constexpr int kQueueLength = 4;
constexpr int kItemsPerNewBox = 6;
constexpr int kLongestRun = 3;

// For two, three and four boxes: an item is of the first box whose bound a draw from 0 to 99 exceeds.
constexpr std::array<std::array<int, SortingRules::kBoxes>, 3> kBounds{{{50, -1}, {70, 40, -1}, {80, 60, 30, -1}}};

}  // namespace

SortingRules::SortingRules() {
  for (int& id : boxIds_) {
    // Unfilled slots hold 0, so starting from 0 forces a first draw.
    int drawn = 0;
    while (std::ranges::count(boxIds_, drawn) > 0) drawn = createRandomInt(1, kPictures);
    id = drawn;
  }
  while (std::ssize(queue_) < kQueueLength) queueItem();
}

// The third box comes after 6 sorted items, the fourth after 12.
int SortingRules::boxCount() const { return std::min(2 + sortedCount_ / kItemsPerNewBox, kBoxes); }

void SortingRules::queueItem() {
  const auto wouldRunOn = [this](int box) {
    return std::ssize(queue_) >= kLongestRun &&
           std::count(queue_.end() - kLongestRun, queue_.end(), box) == kLongestRun;
  };
  int box = drawBox();
  while (wouldRunOn(box)) box = drawBox();
  queue_.push_back(box);
}

void SortingRules::sortFrontItem() {
  queue_.pop_front();
  ++sortedCount_;
}

int SortingRules::drawBox() const {
  const int draw = createRandomInt(0, 99);
  // With two boxes, draws from 51 to 99 give box 0 and the rest box 1; the -1 ends the loop.
  int box = 0;
  while (draw <= kBounds[boxCount() - 2][box]) ++box;
  return box;
}

}  // namespace sweetshop::sorting
