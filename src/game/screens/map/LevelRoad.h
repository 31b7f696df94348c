#pragma once

#include <functional>

#include "kit/widgets/ButtonScrollView.h"

namespace sweetshop {

// The map's winding road, with a button for each level. Those up to the player's stage are open, and that one blinks.
class LevelRoad : public ButtonScrollView {
 public:
  using LevelCallback = std::function<void(int level)>;

  static LevelRoad* create(int highestOpen, LevelCallback onPick) {
    return make<LevelRoad>(highestOpen, std::move(onPick));
  }

  LevelRoad(int highestOpen, LevelCallback onPick);

  // The point at these fractions of the first tile, in the container.
  Vec2 onTile(Vec2 fractions) const { return tile_.at(fractions); }

  // Glides to the highest open level.
  void beginScrollViewAni();
  // Opens one more level, with a shine.
  void openNextLevel();

 private:
  // Answers the tile's button.
  Pomeli::MovableButton* addTile(int level, int depth);
  Button* openLevel(int level);
  void markAsHighest(Button* button);
  // The offset at which the top of that many tiles is at the top of the view.
  Vec2 offsetShowing(int tiles) const { return {0, height() - tile_.height * static_cast<float>(tiles)}; }

  int highestOpen_;
  LevelCallback onPick_;
  Size tile_;
  Ref<Sprite> marker_;
};

}  // namespace sweetshop
