#include "kit/popups/PopUpSlot.h"

#include <algorithm>

namespace sweetshop {

bool PopUpSlot::openNode(Node* parent, Node* content, const PopUpOptions& options) {
  if (isOpen() || !parent || !content) return false;
  const Size size = options.size.value_or(parent->size());
  if (options.dropDown) {
    host_ = make<PomeliDraw::CPDropDownPopLayer>(size);
  } else {
    host_ = make<PomeliDraw::CPPopUpPopLayer>(size);
  }
  host_->setSubNode(content);
  // Children are kept by depth, so the last has the highest, and a host of the same depth comes after it.
  const int z = parent->children().empty() ? options.z : std::max(options.z, parent->children().back()->z());
  place(parent, host_, {.anchor = kBottomLeft, .z = z})->show(options.animated);
  return true;
}

bool PopUpSlot::close(bool animated) {
  if (!isOpen()) return false;
  std::exchange(host_, nullptr)->hide(animated, true);
  return true;
}

}  // namespace sweetshop
