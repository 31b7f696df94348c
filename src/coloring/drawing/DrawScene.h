#pragma once

#include "coloring/DrawPenCanvas.h"
#include "coloring/drawing/DrawBackgroundsMenu.h"
#include "coloring/drawing/DrawTopBar.h"
#include "coloring/drawing/PenSettings.h"
#include "kit/KrIAPScene.h"

namespace sweetshop::PomeliDraw {

// Free drawing with pens, stamps and an eraser. It keeps nothing and has no way out: whoever pushes it pops it.
class DrawScene : public KrIAPScene {
 public:
  static Scene* scene() { return Scene::with(make<DrawScene>()); }

  bool init() override;

 private:
  using Tool = DrawTopBar::SelectedButtonType;

  void addTopBar();
  void penButtonPressedCallback();
  void stampButtonPressedCallback();
  void eraserButtonPressedCallback();
  void backgroundButtonPressedCallback();
  void saveToAlbumCallback();

  void selectTool(Tool tool);
  // `closed` runs as the menu starts to go.
  void openMenu(DropDownPanel* menu, Callback closed);
  void takePens(const PenSettings& pens);
  void loadBursh();
  void loadBackground();
  RenderTexture* saveCanvas();
  void setButtonsLocked(bool locked);

  Ref<DrawTopBar> topBar_;
  Ref<Sprite> background_;
  Ref<DrawPenCanvas> canvas_;
  PopUpSlot menu_;

  Tool tool_ = Tool::kPen;
  PenSettings pens_;
  int stamp_ = 0;
  DrawBackgroundsMenu::DataControl backgrounds_;
};

}  // namespace sweetshop::PomeliDraw
