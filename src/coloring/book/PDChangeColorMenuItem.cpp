/*
 * Builds an item from two separate stacks of layers, one for each look, and remembers the face in
 * both. A change of colour or stamp has to reach both faces, or the item would change its content
 * when selected.
 */
#include "coloring/book/PDChangeColorMenuItem.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr auto kSelectionFrame = "coloring_xxzg.png";

PDChangeColorMenuItem::Look lookOf(const Layers& layers) {
  Node* stack = stackOf(layers);
  // The face is found as the first child, so it must be the first layer in the list.
  return {stack, stack->children().front()};
}

void showStamp(Node* face, int index, float extraWidth) {
  // Removes the former stamp, which would otherwise stay under the new one.
  face->removeAllChildren();
  Sprite* stamp = place(face, stampPicture(index), {.at = kCentre});
  // On a face 45 wide, a stamp 80 wide gets 40 / 80 = 0.5 with the inset and 49 / 80 = 0.6125 with
  // the overhang.
  stamp->setScale((face->width() + extraWidth) / stamp->width());
}

}  // namespace

PDChangeColorMenuItem* PDChangeColorMenuItem::create(std::string_view face, std::string_view cover) {
  return make<PDChangeColorMenuItem>(lookOf({{face}, {cover}}), lookOf({{face}, {cover}, {kSelectionFrame}}));
}

PDChangeColorMenuItem::PDChangeColorMenuItem(Look normal, Look selected)
    : normalFace_(normal.face), selectedFace_(selected.face) {
  setPicture(ControlState::kNormal, normal.whole);
  setPicture(ControlState::kSelected, selected.whole);
}

void PDChangeColorMenuItem::setColor(Color color) {
  normalFace_->setColor(color);
  selectedFace_->setColor(color);
}

void PDChangeColorMenuItem::setStamp(int index) {
  showStamp(normalFace_, index, -kStampInset);
  showStamp(selectedFace_, index, kStampOverhang);
}

void PDChangeColorMenuItem::setSteadyStamp(int index) {
  showStamp(normalFace_, index, -kStampInset);
  showStamp(selectedFace_, index, -kStampInset);
}

void PDChangeColorMenuItem::setChosen(bool chosen) {
  chosen_ = chosen;
  // False means not pressed; the override adds chosen_, so this shows the new state at once.
  setSelected(false);
}

}  // namespace sweetshop
