#pragma once

#include "kit/popups/CPPopLayer.h"

namespace sweetshop {

struct PopUpOptions {
  // At least. The host stands above whatever its parent holds already, since nothing of what it covers may show over
  // its shade.
  int z = 1000;
  bool animated = true;
  // Of the host; the parent's size unless given.
  std::optional<Size> size;
  // The content drops in from the top, where it would otherwise grow in the middle.
  bool dropDown = false;
};

// A screen's place for one dialog at a time.
//
//   if (auto* warning = dialog_.open(this, WarningPopLayer::create())) {
//     warning->getOKButton()->onTap([this] { dialog_.close(); });
//   }
class PopUpSlot {
 public:
  // Shows `content` in a new pop-up host in `parent`, and returns it. Null, and nothing happens, while one is open.
  template <class T>
  T* open(Node* parent, T* content, const PopUpOptions& options = {}) {
    return openNode(parent, content, options) ? content : nullptr;
  }

  // Hides and removes the dialog; the slot is free at once. False when none was open.
  bool close(bool animated = true);

  bool isOpen() const { return host_ && host_->parent(); }
  PomeliDraw::CPPopLayer* host() const { return isOpen() ? host_.get() : nullptr; }

  // Null unless a dialog of that class is open.
  template <class T>
  T* content() const {
    return isOpen() ? dynamic_cast<T*>(host_->getSubNode()) : nullptr;
  }

 private:
  bool openNode(Node* parent, Node* content, const PopUpOptions& options);

  Ref<PomeliDraw::CPPopLayer> host_;
};

}  // namespace sweetshop
