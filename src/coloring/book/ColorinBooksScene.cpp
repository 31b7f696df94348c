#include "coloring/book/ColorinBooksScene.h"

#include <algorithm>

#include "bridge/PXLoadingIndicator.h"
#include "bridge/PXSpread.h"
#include "coloring/book/ColorinCardsScene.h"
#include "coloring/book/Pager.h"
#include "engine/widgets/ScrollWidget.h"

namespace sweetshop {
namespace {

constexpr auto kShelfSheet = "coloring/ui/colorin_books.plist";
constexpr auto kWall = "coloring/ui/coloring_bg.png";

// From the middle of a page's top edge.
constexpr Vec2 kPlaces[] = {{-71, -164}, {81, -164}, {-71, -350}, {81, -350}};
constexpr int kBooksOnPage = std::size(kPlaces);
constexpr int kBooksInRow = 2;
// A squarer window brings the lower row down to the arrows and the page number; it rises to stand this far above them.
constexpr float kAbovePager = 2;

// The close button's press is seen before the shelf goes.
constexpr float kClosingSeconds = 0.6F;

// Gives the title on it in `title`, when asked.
Node* bookLook(int position, bool pressed, lq::Sticker** title = nullptr) {
  const PomeliDraw::Book& book = catalogue().getBooks()[position];
  const BookStyle style(position);
  const float drop = pressed ? 2 : 0;
  Node* cover = stackOf({{book.cover}});
  place(cover, style.plate(), {.points = {35, 53 - drop}, .z = -1});
  lq::Sticker* placed = place(cover, style.createBookTitle(book.name), {.points = {36, -10 - drop}});
  if (title) *title = placed;
  return inHolder(cover, pressed ? 1.1F : 1);
}

}  // namespace

bool ColorinBooksScene::init() {
  if (!KrIAPScene::init()) return false;
  // The shelf shows no strip of its own, and from now on every screen brings its empty one.
  adBarLayer()->setVisible(false);
  spriteFrames().loadSheet(kShelfSheet);

  place(this, kWall, {.at = kCentre, .z = -2, .scale = width() / pictureSize(kWall).width});
  addBooks();
  place(this, Menu::create({swellingItem(kBackPicture, [this] { menuCloseCallback(); })}),
        {.at = kTopLeft, .points = {43, -38}});
  place(this, stickerTitle("Coloring", 40, {235, 63, 63}, 2), {.at = kTopCentre, .points = {8, -45}});
  PXLoadingIndicator::hideLoadingIndicator();
  return true;
}

void ColorinBooksScene::addBooks() {
  const auto books = static_cast<int>(catalogue().getBooks().size());
  const Vec2 top = at(0.5F, 1) - Vec2{0, (height() - kSizeDevice.height) / 3};
  // The pages are menus, and a finger that starts on a book and drags turns the page instead.
  TouchGroup* group = place(this, TouchGroup::create(), {.z = -1});
  group->setTouchPriority(kMenuPriority);
  ScrollView* shelf = place(group, make<ScrollWidget>(size(), ScrollDirection::kHorizontal));
  const Pager* pager = place(this, Pager::create(shelf, (books + kBooksOnPage - 1) / kBooksOnPage,
                                                 {.arrowsFromCentre = width() / 2 - 44, .arrowsY = 25, .numberY = 23}));
  Menu* page = nullptr;
  std::vector<MenuItem*> lowerRow;
  float rise = 0;
  for (int position = 0; position < books; ++position) {
    const int pageIndex = position / kBooksOnPage;
    if (position % kBooksOnPage == 0) {
      page = place(shelf, make<WidgetOf<Menu>>(), {.at = {static_cast<float>(pageIndex), 0}});
    }
    MenuItem* item = MenuItem::create({.onTap = [this, position] { bookSelectedCallback(position); }});
    lq::Sticker* title = nullptr;
    item->setPicture(ControlState::kNormal, bookLook(position, false, &title));
    item->setPicture(ControlState::kSelected, bookLook(position, true));
    place(page, item, {.points = top + kPlaces[position % kBooksOnPage]});
    if (position % kBooksOnPage < kBooksInRow) continue;

    lowerRow.push_back(item);
    Rect onItsPage = title->worldBox();
    onItsPage.x -= width() * static_cast<float>(pageIndex);
    rise = std::max(rise, pager->riseToClear(onItsPage, kAbovePager));
  }
  for (MenuItem* item : lowerRow) item->setY(item->y() + rise);
}

void ColorinBooksScene::bookSelectedCallback(int position) {
  if (picker_) return;
  picker_ = place(this, ColorinCardsScene::create(catalogue().getBooks()[position]), {.z = 1});
  picker_->onClose([this] { picker_ = nullptr; });
}

void ColorinBooksScene::menuCloseCallback() {
  leaveAfter(this, kClosingSeconds, [] {
    PXSpread::flurryLogEventForApp("coloring_book_end");
    stage().pop();
  });
}

}  // namespace sweetshop
