#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace sweetshop {

// The tray on which nails and worms are carried off. Each of its places is used once; a full tray takes nothing.
class PlateSprite : public Sprite {
 public:
  // Of something that is not simply put down.
  struct Flight {
    Vec2 from;  // A point of the window.
    float seconds;
  };

  static PlateSprite* create() { return make<PlateSprite>(); }
  PlateSprite();

  // In the tray's own space.
  Rect getRespondRect() const;
  // Whether something at this point of the window lands on it.
  bool catches(Vec2 world) const { return getRespondRect().contains(toLocal(world)); }

  void pushBackNail(Node* nail, std::optional<Flight> flight = {});
  void pushBackBtn(Node* worm, std::optional<Flight> flight = {});

 private:
  void land(Node* item, std::vector<Vec2>& slots, int z, float rotation, std::optional<Flight> flight);

  // The free places, in fractions of the tray.
  std::vector<Vec2> nailPositions_{{0.717F, 0.68F}, {0.71F, 0.777F}, {0.65F, 0.885F}, {0.8F, 0.77F}};
  std::vector<Vec2> wormPositions_{{0.6F, 0.77F}, {0.8F, 0.777F}};
};

}  // namespace sweetshop
