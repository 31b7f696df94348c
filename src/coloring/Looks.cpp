/*
 * Builds the small composite nodes that buttons and titles are made of: tinted pictures stacked in
 * one node, and menu items with a normal and a swollen look. The stacks feed the holders, and the
 * holders become the two pictures of a swelling item.
 */
#include "coloring/Looks.h"

#include "kit/KrLanguages.h"

namespace sweetshop {

Node* addLayers(Node* parent, const Layers& layers, float scale, Vec2 shift) {
  for (const auto& [picture, color] : layers) {
    place(parent, picture, {.at = kCentre, .points = shift, .scale = scale})->setColor(color);
  }
  return parent;
}

Node* stackOf(const Layers& layers) {
  Node* stack = Node::create();
  // The list must hold at least one layer, since front() of an empty vector is undefined.
  stack->setSize(pictureSize(layers.front().picture));
  return addLayers(stack, layers);
}

Node* inHolder(Node* content, float scale, float room) {
  Node* holder = Node::create();
  holder->setSize(content->size() * room);
  place(holder, content, {.at = kCentre, .anchor = kCentre, .scale = scale});
  return holder;
}

void setIcon(Button& button, ControlState state, const Layers& icon, float scale, Vec2 shift) {
  Node* background = button.background(state);
  if (!background) return;
  background->removeAllChildren();
  addLayers(background, icon, scale, shift);
}

MenuItem* swellingItem(const std::function<Node*()>& look, Callback onTap) {
  constexpr float kSwollen = 1.2F;
  MenuItem* item = MenuItem::create({.onTap = std::move(onTap)});
  // Both holders get the same room, so the item keeps its size when pressed: a 100 by 50 picture
  // stands in 120 by 60 either way.
  item->setPicture(ControlState::kNormal, inHolder(look(), 1, kSwollen));
  item->setPicture(ControlState::kSelected, inHolder(look(), kSwollen, kSwollen));
  return item;
}

MenuItem* swellingItem(std::string_view picture, Callback onTap) {
  return swellingItem([picture] { return stackOf({{picture}}); }, std::move(onTap));
}

lq::Sticker* stickerTitle(std::string_view key, float size, Color outline, float shadow) {
  const auto share = [](int channel) { return static_cast<float>(channel) / kOpaque; };
  return lq::Sticker::create(Label::create(localized(key), {.size = size}), 3,
                             {share(outline.r), share(outline.g), share(outline.b)}, {shadow, -shadow},
                             {0, 0, 0, 0.2F});
}

// One beat lasts a second: 0.2 to swell, 0.8 to settle.
ActionPtr heartbeat() { return forever(sequence(scaleTo(0.2F, 1.2F), scaleTo(0.8F, 1))); }

}  // namespace sweetshop
