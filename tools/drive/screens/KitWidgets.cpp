/*
 * Shows four of the kit's widgets with sample content, one function for each. Three are built on
 * the given layer at once; the grid picker is opened by an action that the layer runs, and
 * FruitShelf supplies its cells.
 */
#include "drive/Screens.h"
#include "kit/KrUtilities.h"
#include "kit/widgets/KrScrollView.h"
#include "kit/widgets/LQImageLabelSprite.h"
#include "kit/widgets/Sticker.h"

namespace sweetshop::drive {
namespace {

// The fruit toppings, over and over, until they fill more than a window.
class FruitShelf final : public KrScrollViewDelegate {
 public:
  // At four to a row, 26 cells take seven rows, the last holding two. Seven rows of 84 come to
  // 588.
  int numberOfCellInScrollView(KrScrollView* /*view*/) override { return 26; }
  int numberOfCellInARow(KrScrollView* /*view*/) override { return 4; }
  Size sizeOfCellInScrollView(KrScrollView* /*view*/) override { return {80, 84}; }
  // Wraps round after ten pictures: index 9 gives picture 10, index 10 gives picture 1.
  MenuItem* itemInScrollViewAtIndex(KrScrollView* /*view*/, int index) override {
    return MenuItem::create({.normal = format("sl/sg/sl_sg_sg_%d.png", index % 10 + 1)});
  }
  void clickCloseButtonScrollView() override {}
};

void showGridPicker(Node* layer) {
  // It opens over the running scene, which the layer's is about to become.
  layer->run(call([] { KrScrollView::showPopupScrollViewWithDelegate(&immortal<FruitShelf>()); }));
}

void showPopLayer(Node* layer) {
  // The layer is named as the pop-up's scene and is also what the pop-up is placed on, before it
  // is scaled.
  auto* popLayer = KrUI::KrPopLayer::createFurnished({.background = "ui_tcbg.jpg",
                                                      .scene = layer,
                                                      .titleBackground = "ui/ui_xdt.png",
                                                      .backNormal = "ui_close1.png",
                                                      .backSelected = "ui_close2.png"});
  KrUtilities::scaleLayerToMiddleTop(place(layer, popLayer, {.z = 1}));
}

void showCountingLabel(Node* layer) {
  place(layer, KrUtilities::font_gk_number(LQImageLabelSpriteTextAlignment::kCentre), {.at = kCentre})
      ->setText("1234567890", 1);
}

// Only the sticker is placed on the layer; the label goes into it.
void showSticker(Node* layer) {
  Label* title = Label::create("Sweet Shop", {.size = 32});
  place(layer, lq::Sticker::create(title, 3, {0.42F, 0.15F, 0.04F, 1}, {3, -3}, {0, 0, 0, 0.2F}), {.at = kCentre});
}

const WidgetTable widgets{
    {"KrScrollView", showGridPicker},
    {"KrPopLayer", showPopLayer},
    {"LQImageLabelSprite", showCountingLabel},
    {"Sticker", showSticker},
};

}  // namespace
}  // namespace sweetshop::drive
