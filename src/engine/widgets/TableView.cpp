/*
 * Creates a node for each row in the scroll view's container and has the caller's function fill
 * it.
 */
#include "engine/widgets/TableView.h"

#include "engine/scene/Placement.h"

namespace engine {

bool TableView::init() {
  setContentSize({width(), rows_.height * static_cast<float>(rows_.count)});
  setOffset(topOffset());
  reload();
  return true;
}

void TableView::reload() {
  removeAllChildren();
  for (int index = 0; index < rows_.count; ++index) {
    // Heights count from the bottom: of 3 rows 70 high, row 0 stands at 140 and row 2 at 0.
    const float bottom = rows_.height * static_cast<float>(rows_.count - 1 - index);
    Node* row = place(container(), Node::create(), {.points = {0, bottom}, .tag = index});
    row->setSize({width(), rows_.height});
    rows_.fill(row, index);
  }
}

}  // namespace engine
