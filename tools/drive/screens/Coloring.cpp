#include "coloring/book/ColorinBooksScene.h"
#include "coloring/book/ColorinCardsScene.h"
#include "coloring/book/ColorinFillScene.h"
#include "coloring/book/ColorinPenPopLayer.h"
#include "coloring/book/DrawSaveMenu.h"
#include "coloring/drawing/DrawPensMenu.h"
#include "coloring/drawing/DrawScene.h"
#include "coloring/drawing/DrawStampsMenu.h"
#include "drive/Screens.h"

namespace sweetshop::drive {
namespace {

// Looks into a book, and goes back to the shop.
void playShelf(Player& player) {
  const Query picker = ofClass("ColorinCardsScene");
  // A tap on a book that is still gliding may not open it.
  player.tapUntil(same(player.waitFor("coloring/book/book_*.png")), player.seen(picker));
  player.wait(0.6F);
  player.tap(kClosePicture);
  player.waitUntilGone(picker);
  player.leaveBy(kBackPicture);
}

void playCard(Player& player) {
  for (const float x : {0.25F, 0.5F, 0.75F}) player.tap(player.window(x, 0.5F));
  player.leaveBy(kBackPicture);
}

// Shows a panel by itself, with the sheets that its screen would have loaded.
template <class Panel, class... Arguments>
auto panel(Arguments... arguments) {
  return [=](Node* layer) {
    for (const char* sheet : {kCommonSheet, kStampSheet, "coloring/ui/coloring_fill.plist",
                              "coloring/ui/colorin_books.plist", "DrawResources/ui/draw.plist"}) {
      spriteFrames().loadSheet(sheet);
    }
    place(layer, Panel::create(arguments...));
  };
}

const ScreenTable screens{
    {.name = "ColorinBooksScene",
     .open = [](int) { return ColorinBooksScene::scene(); },
     .play = playShelf,
     .over = "MapScene"},
    {.name = "ColorinFillScene",
     .open = [](int) { return ColorinFillScene::scene(catalogue().getBooks().front().cards.front()); },
     .play = playCard,
     .over = "MapScene"},
    {.name = "PomeliDraw::DrawScene", .open = [](int) { return PomeliDraw::DrawScene::scene(); }},
};

const WidgetTable widgets{
    {"ColorinCardsScene", [](Node* layer) { panel<ColorinCardsScene>(catalogue().getBooks().front())(layer); }},
    {"ColorinPenPopLayer", panel<ColorinPenPopLayer>(nullptr)},
    {"DrawSaveMenu", panel<DrawSaveMenu>(nullptr, nullptr)},
    {"DrawPensMenu", panel<DrawPensMenu>(PenSettings{})},
    {"DrawStampsMenu", panel<DrawStampsMenu>(0)},
    {"DrawBackgroundsMenu", panel<DrawBackgroundsMenu>(DrawBackgroundsMenu::DataControl{})},
};

// The menus of the colouring book and the drawing scene.
const Query kDropDownMenu = ofClass("PomeliDraw::CPDropDownPopLayer");

const InterruptionTable prompts{
    {kDropDownMenu, [](Player& player) { player.tap(picture(kClosePicture).inside(kDropDownMenu)); }},
};

}  // namespace
}  // namespace sweetshop::drive
