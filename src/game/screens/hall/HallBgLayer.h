#pragma once

#include <vector>

#include "game/screens/hall/PeoplePortSprite.h"
#include "game/state/GameData.h"

namespace sweetshop {

// The shop's front room: the floor with its queue of customers, the door, the album on the wall and the counter with
// every goods on its shelves. Its owner binds the buttons.
class HallBgLayer : public Layer {
 public:
  static HallBgLayer* create() { return make<HallBgLayer>(); }

  HallBgLayer();

  // Lines up the customers who are still waiting, at once or on foot, and takes the order of the one at the counter.
  void setAllPeopleSprites(const std::vector<LevelOrder>& orders, bool directly);
  // Shows the hall's level and the price of the next.
  void reloadLevelInfo();

  Button* getAlbumButton() const { return albumButton_; }
  // This one stands on a board, which is hidden at first.
  Button* getUpgradeButton() const { return upgradeButton_; }
  Button* getVideoCoinButton() const { return videoCoinButton_; }

  // The queue walks in together; the first customer leaves and the others move up; the album wiggles.
  void doEnterHallAnimation();
  void doLeaveHallAnimation(Callback leaveHallFinished);
  void doAlbumAnimation();

 private:
  void addAlbumButton();
  void addUpgradeBoard();
  void addVideoCoinButton();
  void addShelf();

  // Slot 0 is at the counter; the others are to its left.
  Vec2 slot(int index) const;
  PeoplePortSprite* addCustomer(const LevelOrder& order, int index, Vec2 position);
  void takeOrder(const LevelOrder& order);
  void startFirstOrderAfter(float seconds);

  Ref<Sprite> floor_;
  Ref<Button> albumButton_;
  Ref<Button> upgradeButton_;
  Ref<Button> videoCoinButton_;
  Ref<Label> upgradePrice_;
  Ref<Node> levelDigits_;
  std::vector<Ref<PeoplePortSprite>> queue_;
};

}  // namespace sweetshop
