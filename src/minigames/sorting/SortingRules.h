#pragma once

#include <array>
#include <deque>

namespace sweetshop::sorting {

// A queue of items, each of which belongs in one of up to four boxes. Boxes 0 and 3 stand on the left.
class SortingRules {
 public:
  static constexpr int kBoxes = 4;

  SortingRules();

  // The number, from 1 to 16, of the picture that the box and its items bear.
  int pictureOf(int box) const { return boxIds_[box]; }
  int boxCount() const;
  int sortedCount() const { return sortedCount_; }
  // The box of each item, the front one first.
  const std::deque<int>& queue() const { return queue_; }

  bool isCorrect(bool toTheRight) const { return toTheRight == (queue_.front() == 1 || queue_.front() == 2); }
  void queueItem();
  void sortFrontItem();

 private:
  int drawBox() const;

  std::array<int, kBoxes> boxIds_{};
  std::deque<int> queue_;
  int sortedCount_ = 0;
};

}  // namespace sweetshop::sorting
