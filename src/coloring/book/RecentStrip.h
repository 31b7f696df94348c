#pragma once

#include <array>

#include "coloring/book/PDChangeColorMenuItem.h"

namespace sweetshop {

// A strip of the five choices used last, one of which is the current one. It shows them in one row of items or more.
class RecentStrip : public Layer {
 public:
  static constexpr size_t kSlots = 5;
  using Choices = std::array<int, kSlots>;

  int current() const { return recent_[slot_]; }
  // A choice that is not on the strip joins it at the front, and the oldest leaves. Nothing is reported.
  void setCurrent(int index);

 protected:
  RecentStrip(const Choices& recent, ChoiceCallback onChoice);

  // `offset` is from the strip's centre.
  Menu* addRow(const std::function<PDChangeColorMenuItem*()>& makeItem, float spacing, Vec2 offset);

 private:
  virtual void show(PDChangeColorMenuItem& item, int index) const = 0;
  void refresh();

  Choices recent_;
  size_t slot_ = 0;
  std::vector<std::array<Ref<PDChangeColorMenuItem>, kSlots>> rows_;
  ChoiceCallback onChoice_;
};

}  // namespace sweetshop
