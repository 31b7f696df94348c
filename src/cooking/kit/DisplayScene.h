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

  void onTouchesBegan(Touches touches) override;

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
  Node* addPinnedLayer(Vec2 pin, int z);
  void addCornerButtons();
  void addSharingButtons(Node* layer);
  void addStar(Node* layer);
  void hideHint();

  void emailClickCallBack();
  void screenshotsClickCallBack();
  void nextItemClick();
  void saveToLocalAlbum();
  [[nodiscard]] bool photograph(std::string_view file) const;

  DisplaySpec spec_;
  Node* background_ = nullptr;
  Node* dish_ = nullptr;
  Ref<RenderTexture> edible_;
  LQMessageSprite* hint_ = nullptr;
  bool firstEntry_ = true;
};

}  // namespace sweetshop
