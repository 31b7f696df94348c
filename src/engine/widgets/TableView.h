#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

struct TableRows {
  int count = 0;
  float height = 0;
  // Puts what row `index` shows into `row`, an empty node as wide as the view and `height` high.
  std::function<void(Node* row, int index)> fill;
};

// A vertical scroll view of equally high rows, the first at the top.
class TableView : public ScrollView {
 public:
  static TableView* create(Size view, TableRows rows) { return make<TableView>(view, std::move(rows)); }

  TableView(Size view, TableRows rows) : ScrollView(view, ScrollDirection::kVertical), rows_(std::move(rows)) {}

  bool init() override;

  // Builds every row anew.
  void reload();

 private:
  TableRows rows_;
};

}  // namespace engine
