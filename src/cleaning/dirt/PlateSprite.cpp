/*
 * Puts nails and worms on separate sets of random places, so that one kind cannot use up the room
 * of the other.
 */
#include "cleaning/dirt/PlateSprite.h"

#include "cleaning/dirt/Effects.h"

namespace sweetshop {
namespace {

constexpr auto kTray = "new/tool/ql_tool_spz.png";
constexpr int kNailDepth = 10;
constexpr float kWormScale = 0.6F;

}  // namespace

PlateSprite::PlateSprite() : Sprite(kTray) {}

// Just part of the picture catches: 0.458 of its width and 0.33 of its height.
Rect PlateSprite::getRespondRect() const { return Rect::of(at(0.445F, 0.537F), {0.458F * width(), 0.33F * height()}); }

void PlateSprite::pushBackNail(Node* nail, std::optional<Flight> flight) {
  if (!nailPositions_.empty()) land(nail, nailPositions_, kNailDepth, randomAngle(), flight);
}

// Worms keep their own angle, while nails get a random one and lie above them.
void PlateSprite::pushBackBtn(Node* worm, std::optional<Flight> flight) {
  if (wormPositions_.empty()) return;
  worm->setScale(kWormScale);
  land(worm, wormPositions_, 0, worm->rotation(), flight);
}

// The slot list must not be empty; both callers check. A flight starts at its window point,
// converted to the tray's space, and turns on the way.
void PlateSprite::land(Node* item, std::vector<Vec2>& slots, int z, float rotation, std::optional<Flight> flight) {
  const Vec2 slot = size().at(takeRandomSlot(slots));
  if (flight) {
    place(this, item, {.points = toLocal(flight->from), .z = z});
    item->run(spawn(moveTo(flight->seconds, slot), rotateTo(flight->seconds, rotation)));
  } else {
    place(this, item, {.points = slot, .z = z, .rotation = rotation});
  }
}

}  // namespace sweetshop
