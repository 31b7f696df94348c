#include "kit/popups/PopUpSlot.h"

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
  place(parent, host_, {.anchor = kBottomLeft, .z = options.z})->show(options.animated);
  return true;
}

bool PopUpSlot::close(bool animated) {
  if (!isOpen()) return false;
  std::exchange(host_, nullptr)->hide(animated, true);
  return true;
}

}  // namespace sweetshop
