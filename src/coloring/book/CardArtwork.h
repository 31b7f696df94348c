#pragma once

#include "coloring/ResourcesLoader.h"
#include "engine/Engine.h"

namespace sweetshop {

// Which region lies where, at half the outline's resolution and in rows from the top.
struct RegionMap {
  PixelSize size;
  std::vector<std::uint8_t> regions;  // Counting from 1; 0 is the bare paper.
};

// A card's files, read into the same shape from either format.
struct CardArtwork {
  // Nothing for a card of an unknown type, or with a file or a frame missing.
  static std::optional<CardArtwork> load(const PomeliDraw::Card& card);

  // The region under a point of the outline: 0 on the bare paper, and nothing off the card.
  std::optional<int> regionAt(Vec2 point) const;

  std::vector<SpriteFrame> regions;
  std::vector<SpriteFrame> blank;  // What is white before any colouring.
  SpriteFrame outline;
  RegionMap map;
};

}  // namespace sweetshop
