/*
 * Builds a panel with two captioned buttons, one on each side of the middle. Each callback goes
 * straight to its button, with no call to close the panel.
 */
#include "coloring/book/DrawSaveMenu.h"

#include "kit/KrLanguages.h"

namespace sweetshop {
namespace {

constexpr auto kPanel = "coloring/ui/draw_uibg1.png";
constexpr auto kPlate = "draw_fxbg.png";
constexpr auto kAlbum = "draw_fx1.png";
constexpr auto kMail = "draw_fx4.png";

}  // namespace

DrawSaveMenu::DrawSaveMenu(Callback saveToAlbum, Callback shareWithMail)
    : DropDownPanel(
          {.picture = kPanel, .belowCentre = 50, .closeFromCorner = {5, 5}, .starsFromTop = 4, .titleFromTop = 34}) {
  setTitle("Save and share");
  addButton(kAlbum, "Album", -1, std::move(saveToAlbum));
  addButton(kMail, "Mail", 1, std::move(shareWithMail));
}

void DrawSaveMenu::addButton(std::string_view icon, std::string_view caption, float side, Callback onTap) {
  constexpr float kGap = 20;
  Button* button = Button::create({.normal = kPlate, .priority = kMenuPriority, .onTap = std::move(onTap)});
  place(button, icon, {.at = kCentre});
  place(button, Label::create(localized(caption), {.size = 14}), {.at = kBottomCentre, .points = {0, -12}});
  // The side's sign mirrors the offset: a button 60 wide sits at -50 or 50, which leaves 20
  // between its inner edge and the middle. The same 20 lifts it, making room for the caption
  // below.
  place(panel(), button, {.at = kCentre, .points = {side * (kGap + button->width() / 2), kGap}});
}

}  // namespace sweetshop
