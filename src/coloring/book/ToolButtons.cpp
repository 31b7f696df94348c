/*
 * Builds tool buttons whose normal picture is scaled down and whose selected picture has full
 * size. Ordinary tools get theirs from layers, while the stamp tool gets a plate with a square
 * face for the stamp.
 */
#include "coloring/book/ToolButtons.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

constexpr float kAtRest = 0.8F;

// The face is a node with nothing in it; its width sets the room for the stamp.
PDChangeColorMenuItem::Look stampLook(std::string_view plate, float plateScale, float faceWidth) {
  Node* whole = inHolder(stackOf({{plate}}), plateScale);
  Node* face = place(whole, Node::create(), {.at = kCentre, .anchor = kCentre});
  face->setSize({faceWidth, faceWidth});
  return {whole, face};
}

}  // namespace

void setToolLooks(MenuItem& item, const Layers& plain, const Layers& pressed) {
  item.setPicture(ControlState::kNormal, inHolder(stackOf(plain), kAtRest));
  item.setPicture(ControlState::kSelected, stackOf(pressed));
}

MenuItem* toolButton(const Layers& plain, const Layers& pressed, Callback onTap) {
  MenuItem* item = MenuItem::create({.onTap = std::move(onTap)});
  setToolLooks(*item, plain, pressed);
  return item;
}

PDChangeColorMenuItem* stampToolButton(int stamp, Callback onTap) {
  // A stamp picture 100 wide gives a lit width of 80. The face at rest is then 64 plus the inset,
  // and the lit face 80 less the overhang.
  const float litWidth = pictureSize(stampPicture(stamp)).width * 0.8F;
  auto* item = make<PDChangeColorMenuItem>(
      stampLook(kToolPlate, kAtRest, litWidth * kAtRest + PDChangeColorMenuItem::kStampInset),
      stampLook(kLitToolPlate, 1, litWidth - PDChangeColorMenuItem::kStampOverhang));
  item->setStamp(stamp);
  item->onTap(std::move(onTap));
  return item;
}

}  // namespace sweetshop
