#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

// What all labels share: a UTF-8 text that gives the node its size at once, and an anchor at the centre.
class TextNode : public Node {
 public:
  explicit TextNode(std::string_view text) : text_(text) { setAnchor(kCentre); }

  const std::string& text() const { return text_; }
  void setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
  }

  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  virtual void layOut() = 0;

 private:
  std::string text_;
  Blend blend_;
};

}  // namespace engine
