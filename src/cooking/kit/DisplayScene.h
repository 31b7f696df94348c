#pragma once

#include "cooking/kit/Kitchen.h"
#include "game/screens/PlayScene.h"

namespace sweetshop {

class LQMessageSprite;

// What sets one chain's display scene apart. Name only what matters, in this order.
struct DisplaySpec {
  const char* background = kKitchenWall;
  bool hint = true;
  bool saveSound = true;
  bool nextSound = true;
  int crumbsDepth = 10;  // In the dish.
};

// The end of every order: the dish is eaten tap by tap, its picture can be mailed or saved, and next keeps a photo of
// it and returns to the hall. A chain's init calls this one and then lays its dish out.
class DisplayScene : public PlayScene {
 public:
  bool init() override;

  // A tap anywhere takes a bite; where the food on the dish is seen, even at a button's clear edge.
  const Node* touchTargetShowing(const Node& drawn) const override;
  void onTouchesBegan(Touches touches) override;

  // What follows is bound to no control at present.

  // For doodling on the dish: the dish with the background moved into it, the node that lies over it, and their return.
  Node* backgroundNode();
  Node* coverDoodleNode();
  void didDoodleFinish(Node* dish, Node* doodle);

  // Confetti and a fanfare.
  void particleEffect();
  // Tells the price of the goods. It pays nothing.
  void showRewardPoplayer();
  void replayClickCallBack();
  void addToScreenClick();
  void messageTextOut();

 protected:
  explicit DisplayScene(DisplaySpec spec = {}) : spec_(spec) {}

  // What is photographed in front of the background. It has the reference size and stands where the cooking steps'
  // bottom layer does, so whatever comes from there keeps its place.
  Node* dish() const { return dish_; }
  // The counter under the dish, at depth 1, with this share of its height below the bottom edge.
  void addCounter(float sunkShare = 0);
  // Draws the nodes in that order, each with its own transform and its children, into the picture that bites take from.
  void makeEdible(const std::vector<Node*>& food, int z);
  // For a dish that already is such a picture. With neither, a tap only sounds.
  void setEdible(RenderTexture* picture) { edible_ = picture; }

  void onEnterFinished() override;

 private:
  void addCornerButtons();
  void addSharingButtons(Node* layer);
  void addStar(Node* layer);
  void hideHint();

  void emailClickCallBack();
  void screenshotsClickCallBack();
  void nextItemClick();
  void saveToLocalAlbum();
  void popLayerClose();
  [[nodiscard]] bool photograph(std::string_view file) const;

  DisplaySpec spec_;
  Ref<Node> background_;
  Ref<Node> dish_;
  Ref<Node> doodle_;
  Node* buttons_ = nullptr;
  Ref<RenderTexture> edible_;
  const Node* counter_ = nullptr;  // Under the food, in the dish.
  LQMessageSprite* hint_ = nullptr;
  bool firstEntry_ = true;
  PopUpSlot reward_;
};

}  // namespace sweetshop
