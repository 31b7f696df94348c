/*
 * Runs a drawing screen of three layers: the background at the bottom, the canvas above it and the
 * tool bar on top. The scene holds the settings of pens, stamp and background, and lends copies to
 * the menus, whose callbacks bring the changes back. Strokes use whatever brush loadBursh last
 * gave the canvas, so it has to run after a change of tool or settings. Saving stamps the
 * background and the canvas into one picture.
 */
#include "coloring/drawing/DrawScene.h"

#include <algorithm>

#include "bridge/PXLoadingIndicator.h"
#include "bridge/PXSharers.h"
#include "coloring/PictureFile.h"
#include "coloring/ResourcesLoader.h"
#include "coloring/drawing/DrawPensMenu.h"
#include "coloring/drawing/DrawStampsMenu.h"

namespace sweetshop::PomeliDraw {
namespace {

constexpr auto kDrawingSheet = "DrawResources/ui/draw.plist";

constexpr float kTopBarHeight = 57;
constexpr float kEraserWidth = 3;
// Long enough for a double tap to save one picture.
constexpr float kSavingSeconds = 0.4F;

}  // namespace

bool DrawScene::init() {
  if (!KrIAPScene::init()) return false;
  for (const char* sheet : {kCommonSheet, kDrawingSheet, kStampSheet}) spriteFrames().loadSheet(sheet);

  addTopBar();
  loadBackground();
  // The canvas takes what the bar leaves. In a scene 480 high it is 423 high and centred at 211.5,
  // and the bar stands at 423.
  const Size sheet{width(), height() - kTopBarHeight};
  canvas_ = place(this, DrawPenCanvas::create(static_cast<int>(sheet.width), static_cast<int>(sheet.height)),
                  {.points = sheet.centre(), .z = 2});
  canvas_->setTouchEnabled(true);
  // Needs the canvas, which receives the brush.
  loadBursh();
  PXLoadingIndicator::hideLoadingIndicator();
  return true;
}

void DrawScene::addTopBar() {
  topBar_ = place(this, DrawTopBar::create(width(), kTopBarHeight), {.points = {0, height() - kTopBarHeight}, .z = 3});
  topBar_->setSelectedButtonType(tool_);
  topBar_->reloadPenButton(pens_.icon(pens_.type));
  topBar_->reloadStampButton(stamp_);

  topBar_->getBackButton()->onTap([this] { leave(this, [] { stage().pop(); }); });
  topBar_->getPenButton()->onTap([this] { penButtonPressedCallback(); });
  topBar_->getStampButton()->onTap([this] { stampButtonPressedCallback(); });
  topBar_->getEraserButton()->onTap([this] { eraserButtonPressedCallback(); });
  topBar_->getBackgroundButton()->onTap([this] { backgroundButtonPressedCallback(); });
  topBar_->getSaveButton()->onTap([this] { saveToAlbumCallback(); });
}

void DrawScene::penButtonPressedCallback() {
  // Checked before selectTool, so that a tap while a menu is open does not change the tool.
  if (menu_.isOpen()) return;
  selectTool(Tool::kPen);
  DrawPensMenu* menu = DrawPensMenu::create(pens_);
  menu->onPenStyleChanged([this, menu] { takePens(menu->getDataControl()); });
  openMenu(menu, [this, menu] {
    // The menu does not report a new width, so its settings are read once more as it closes. The
    // brush is made here, after the last change, and also when the player closes the menu without
    // choosing, since the tool itself may be new.
    takePens(menu->getDataControl());
    loadBursh();
  });
}

void DrawScene::stampButtonPressedCallback() {
  if (menu_.isOpen()) return;
  selectTool(Tool::kStamp);
  DrawStampsMenu* menu = DrawStampsMenu::create(stamp_);
  menu->onStampChanged([this, menu] {
    // Runs before the menu closes, so the closing callback below makes its brush from the new
    // stamp.
    stamp_ = menu->getSelectedIndex();
    topBar_->reloadStampButton(stamp_);
  });
  openMenu(menu, [this] { loadBursh(); });
}

void DrawScene::eraserButtonPressedCallback() {
  if (menu_.isOpen()) return;
  selectTool(Tool::kEraser);
  // The eraser has no menu, so its brush is loaded at once.
  loadBursh();
}

void DrawScene::backgroundButtonPressedCallback() {
  DrawBackgroundsMenu* menu = DrawBackgroundsMenu::create(backgrounds_);
  menu->onBgStyleChanged([this, menu] {
    backgrounds_ = menu->getDataControl();
    loadBackground();
    // Comes after loadBackground, which has by then discarded the old sprite, so a picture nothing
    // else uses can be let go.
    textures().purgeUnused();
  });
  // Keeps a change of type made without choosing a background. The screen stays as it is, but the
  // menu opens on that type next time.
  openMenu(menu, [this, menu] { backgrounds_ = menu->getDataControl(); });
}

void DrawScene::saveToAlbumCallback() {
  setButtonsLocked(true);
  // When no file could be written nothing is passed on, yet the buttons are still unlocked below.
  if (const auto path = writePictureFile(*saveCanvas())) PXSharers::saveToAlbumWithFile(*path);
  scheduleOnce("saved", kSavingSeconds, [this] { setButtonsLocked(false); });
}

void DrawScene::selectTool(Tool tool) {
  tool_ = tool;
  topBar_->setSelectedButtonType(tool);
}

void DrawScene::openMenu(DropDownPanel* menu, Callback closed) {
  menu->onClose([this, closed = std::move(closed)] {
    // The slot decides whether this counts as a close, and `closed` runs just when it does.
    if (menu_.close()) closed();
  });
  menu_.open(this, menu, {.z = 9999, .dropDown = true});
}

// Updates the settings and the bar's icon but not the brush, which the caller loads when it is
// ready.
void DrawScene::takePens(const PenSettings& pens) {
  pens_ = pens;
  topBar_->reloadPenButton(pens.icon(pens.type));
}

// Makes a new brush for the tool in hand; the eraser is what remains after the pen and the stamp.
void DrawScene::loadBursh() {
  if (tool_ == Tool::kPen) return canvas_->setBrush(pens_.makeBrush());
  if (tool_ == Tool::kStamp) return canvas_->setBrush(make<Stamp>(stampPicture(stamp_)));
  Brush* eraser = make<Eraser>();
  eraser->setScale(kEraserWidth);
  canvas_->setBrush(eraser);
}

void DrawScene::loadBackground() {
  const bool plain = backgrounds_.type == DrawBackgroundsMenu::BgType::kPureColor;
  // Plain colours share one picture, tinted below, while each wallpaper has its own.
  const BackgroundFile& file =
      plain ? catalogue().getPureColorBackgroundFile() : catalogue().getImageBackgroundFiles()[backgrounds_.imageIndex];
  discard(background_);
  background_ = place(this, file.image, {.at = kCentre, .z = 1});
  // The larger ratio covers the scene without gaps or distortion. For a scene of 320 by 480 and a
  // picture of 640 by 800 the ratios are 0.5 and 0.6; at 0.6 the picture is 384 wide and runs over
  // at the sides.
  background_->setScale(std::max(width() / background_->width(), height() / background_->height()));
  if (plain) background_->setColor(catalogue().getPureColorBackgroundColors()[backgrounds_.pureColorIndex]);
}

RenderTexture* DrawScene::saveCanvas() {
  RenderTexture* picture = RenderTexture::create(size());
  // The background goes first so that the strokes lie over it. The bar is not stamped and stays
  // out of the picture.
  picture->stamp(background_);
  picture->stamp(canvas_);
  return picture;
}

void DrawScene::setButtonsLocked(bool locked) {
  for (Button* button : {topBar_->getBackButton(), topBar_->getEraserButton(), topBar_->getBackgroundButton(),
                         topBar_->getSaveButton()}) {
    button->setTouchEnabled(!locked);
  }
}

}  // namespace sweetshop::PomeliDraw
