/*
 * Shows one book's cards, four to a page, on a panel that grows in over a dimmed background.
 * init() builds the pages hidden, and growIn() shows a copy of the first page until the panel
 * stands still. Tapping a card replaces the running scene with the fill scene; the close button
 * shrinks the panel, calls onClose_ and then closes the view.
 */
#include "coloring/book/ColorinCardsScene.h"

#include "bridge/PXLoadingIndicator.h"
#include "coloring/book/ColorinFillScene.h"
#include "coloring/book/Pager.h"
#include "engine/widgets/ScrollWidget.h"

namespace sweetshop {
namespace {

constexpr Size kPage{256, 256};
constexpr Vec2 kPlaces[] = {{64, 190}, {190, 190}, {64, 64}, {190, 64}};
constexpr size_t kCardsOnPage = std::size(kPlaces);

Sprite* tinted(std::string_view picture, Color color) {
  Sprite* sprite = Sprite::create();
  sprite->setPicture(picture);
  sprite->setColor(color);
  return sprite;
}

}  // namespace

bool ColorinCardsScene::init() {
  spriteFrames().loadSheet(kCommonSheet);
  setIsSelfDismiss(false);
  place(this, ColorLayer::create(kBlack, 128), {.z = -2});
  panel_ = place(this, Layer::create());
  place(panel_, style_.pickerPanel(), {.at = kCentre, .points = {0, -13}, .z = -2});

  // Served before the picker, which swallows every touch: a finger that starts on a card and drags turns the page.
  TouchGroup* group = place(panel_, TouchGroup::create());
  group->setTouchPriority(kMenuPriority);
  pages_ = place(group, make<ScrollWidget>(kPage, ScrollDirection::kHorizontal),
                 {.at = kCentre, .points = -kPage.centre(), .visible = false});
  for (int page = 0; page < pageCount(); ++page) {
    place(pages_, cardsOfPage(page, make<WidgetOf<Menu>>()), {.at = {static_cast<float>(page), 0}});
  }
  addControls();
  growIn();
  return true;
}

int ColorinCardsScene::pageCount() const {
  // Rounds up: 8 cards make (8 + 3) / 4 = 2 pages, and a ninth would make a third.
  return static_cast<int>((book_.cards.size() + kCardsOnPage - 1) / kCardsOnPage);
}

Menu* ColorinCardsScene::cardsOfPage(int page, Menu* menu) {
  const size_t first = page * kCardsOnPage;
  for (size_t slot = 0; slot < kCardsOnPage && first + slot < book_.cards.size(); ++slot) {
    place(menu, cardItem(book_.cards[first + slot]), {.points = kPlaces[slot]});
  }
  return menu;
}

MenuItem* ColorinCardsScene::cardItem(const PomeliDraw::Card& card) {
  // The dark copy is the parent and serves as the shadow; the picture in its own colours lies on
  // it as a child.
  Sprite* shadow = tinted(card.thumbnail, {51, 51, 51});
  shadow->setPosition({1, -1});
  place(shadow, card.thumbnail, {.points = {53, 55}});

  MenuItem* item = MenuItem::create({.onTap = [this, card] { cardSelectedCallback(card); }});
  item->setPicture(ControlState::kNormal, shadow);
  item->setPicture(ControlState::kSelected, tinted(card.thumbnail, {166, 166, 166}));
  const LabelStyle numberStyle{.size = 30, .color = style_.numberColor(), .outline = {kWhite, 5}};
  place(item, Label::create(std::to_string(card.index + 1), numberStyle), {.points = {15, 15}});
  return item;
}

void ColorinCardsScene::addControls() {
  // Half the height the window has beyond kSizeDevice. The panel picture stays centred, so offsets
  // from the top or bottom edge must grow by it: with 100 to spare, the title sits 146 below the
  // top.
  const float margin = (height() - kSizeDevice.height) / 2;
  place(panel_, style_.createBookTitle(book_.name), {.at = kTopCentre, .points = {0, -96 - margin}, .z = -1});
  place(panel_, Menu::create({swellingItem(kClosePicture, [this] { menuCloseCallback(); })}),
        {.at = kTopLeft, .points = {278, -84 - margin}, .z = -1});
  place(panel_,
        Pager::create(pages_, pageCount(), {.arrowsFromCentre = 86, .arrowsY = 75 + margin, .numberY = 75 + margin}),
        {.z = -1});
}

void ColorinCardsScene::growIn() {
  // Stands exactly where the pages will be; the Ref in the lambda keeps it alive until it is
  // swapped out.
  const Ref<Menu> preview = place(panel_, cardsOfPage(0, Menu::create()), {.points = pages_->position()});
  panel_->setScale(0.1F);
  panel_->run(
      sequence(easeSineIn(sequence(scaleTo(0.1F, 1.2F), scaleTo(0.2F, 0.9F), scaleTo(0.25F, 1))), call([this, preview] {
                 preview->removeFromParent();
                 pages_->setVisible(true);
               })));
}

void ColorinCardsScene::cardSelectedCallback(const PomeliDraw::Card& card) {
  leave(this, [&card] {
    PXLoadingIndicator::showLoadingIndicator();
    stage().replace(ColorinFillScene::scene(card), slideInFromRight(0.25F));
  });
}

void ColorinCardsScene::menuCloseCallback() {
  pages_->setVisible(false);
  panel_->setInputBlocked(true);
  // Stops a growth still under way, whose last step would make the pages visible again.
  panel_->stopAllActions();
  // scaleBy multiplies, so the panel shrinks to a tenth of whatever size it had reached.
  panel_->run(sequence(scaleBy(0.15F, 0.1F), call([this] {
                         if (onClose_) onClose_();
                         closeView();
                       })));
}

}  // namespace sweetshop
