#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace engine {

// Where and how a node goes into its parent. Name only what matters, in this order; the rest stays as it is.
//
//   cake_ = place(table, kBakedCake, {.at = {0.5F, 0}, .anchor = kBottomCentre, .z = 3, .opacity = 0});
struct Placement {
  Vec2 at;                     // In fractions of the parent's size,
  Vec2 points;                 // plus these points.
  std::optional<Vec2> anchor;  // Giving one also makes a layer stand by it.
  int z = 0;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<int> opacity;
  std::optional<bool> visible;
  std::optional<int> tag;
};

void placeNode(Node* parent, Node* child, const Placement& placement);

// Adds `child` to `parent` and returns it.
template <class T>
T* place(Node* parent, T* child, const Placement& placement = {}) requires std::is_base_of_v<Node, T> {
  placeNode(parent, child, placement);
  return child;
}

template <class T>
T* place(Node* parent, const Ref<T>& child, const Placement& placement = {}) {
  return place(parent, child.get(), placement);
}

// Adds a sprite of the picture. Never null: a missing picture is reported and leaves the sprite empty.
Sprite* place(Node* parent, std::string_view picture, const Placement& placement = {});

}  // namespace engine
