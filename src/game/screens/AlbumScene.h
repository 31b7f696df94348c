#pragma once

#include "game/screens/PlayScene.h"

namespace sweetshop {

// The photos of the dishes that were served, one to a page, to be mailed or saved.
class AlbumScene : public PlayScene {
 public:
  static AlbumScene* create() { return make<AlbumScene>(); }
  static Scene* scene() { return Scene::with(create()); }

  bool init() override;
  void onBackKey() override { backCallback(); }

 private:
  void setUpTitleBar();
  void addButtons();

  // -1 is back, 1 is on.
  void turnPage(int direction);
  void loadPage();
  void loadImageFinished(int index, Texture* texture);

  void emailClickCallBack();
  void saveClickCallBack();
  // Empty when there is no such file.
  std::optional<std::string> shownPhoto() const;
  void backCallback();

  int photoCount() const { return static_cast<int>(photoPaths_.size()); }

  std::vector<std::string> photoPaths_;
  int pageIndex_ = 0;
  int turnDirection_ = 0;
  bool isTurning_ = false;
  Label* pageLabel_ = nullptr;
  // The photo on show, and the one that a turn slides away.
  Sprite* currentPage_ = nullptr;
  Sprite* otherPage_ = nullptr;
};

}  // namespace sweetshop
