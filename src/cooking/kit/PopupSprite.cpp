/*
 * Shows a data source's items as pages of menu rows on a board, with arrows to turn pages and a
 * close button. Entering the scene makes the buttons once and then loads the page; turning a page
 * changes the page number and loads again, which rebuilds the rows from the source. Taps go back
 * to the source as a chosen index or an event. The style picks the pictures, the spacing, the row
 * length and whether a choice closes the board.
 */
#include "cooking/kit/PopupSprite.h"

#include <algorithm>
#include <array>

#include "kit/Layout.h"

namespace sweetshop {
namespace {

struct Pictures {
  const char* normal;
  const char* selected;
};

struct Look {
  Pictures close, left, right;
  Vec2 closeAt;
  float arrowsAt;  // Of the board's height.
  float arrowSpacing;
  // Points by which every row is raised from its even spacing.
  float rowLift;
  float itemSpacing;
};

constexpr Pictures kRoundClose{"ui_button_x.png", "ui_button_x1.png"};
constexpr Pictures kRoundLeft{"ui_button_y.png", "ui_button_y1.png"};
constexpr Pictures kRoundRight{"ui_button_r.png", "ui_button_r1.png"};
constexpr Pictures kSquareClose{"ui_button_gb.png", "ui_button_gb.png"};
constexpr Pictures kSquareLeft{"ui_zan.png", "ui_zan1.png"};
constexpr Pictures kSquareRight{"ui_yan.png", "ui_yan1.png"};

constexpr std::array<Look, 3> kLooks{{
    {kRoundClose, kRoundLeft, kRoundRight, {0.94F, 0.97F}, 0.14F, 246, 10, 0},
    {kRoundClose, kRoundLeft, kRoundRight, {0.95F, 0.95F}, 0.03F, 195, 0, 0},
    {kSquareClose, kSquareLeft, kSquareRight, {0.5F, 0.32F}, 0.38F, 320, 55, 5},
}};

constexpr int kRowsHeight = 260;
constexpr int kButtonDepth = 20;

// Styles count from 1 and the table from 0: kWide is 3 and takes the last entry. A new style needs
// its entry at the matching place.
const Look& lookOf(PopupSprite::Style style) { return kLooks[static_cast<size_t>(style) - 1]; }

MenuItem* makeButton(Pictures pictures, Callback onTap) {
  return MenuItem::create({.normal = pictures.normal, .selected = pictures.selected, .onTap = std::move(onTap)});
}

}  // namespace

void PopupSprite::onEnter() {
  // The board may enter more than once. The arrow tells whether the buttons exist already, so that
  // they are not added twice.
  if (!leftArrow_) addButtons();
  reloadData();
}

void PopupSprite::addButtons() {
  const Look& look = lookOf(style_);
  place(this, Menu::create({makeButton(look.close, [this] { popBack(); })}), {.at = look.closeAt, .z = kButtonDepth});
  leftArrow_ = makeButton(look.left, [this] { clickLeft(); });
  rightArrow_ = makeButton(look.right, [this] { clickRight(); });
  place(this, Menu::create({leftArrow_, rightArrow_}), {.at = {0.5F, look.arrowsAt}, .z = kButtonDepth})
      ->alignInRow(look.arrowSpacing);
}

void PopupSprite::reloadData() {
  for (Menu* row : std::exchange(rows_, {})) row->removeFromParent();
  // Before the first entry there are no arrows to show or hide; onEnter loads the page then.
  // Without a source the board just stays empty.
  if (!source_ || !leftArrow_) return;

  const int perPage = std::max(source_->itemsPerPage(this), 1);
  const int count = source_->itemCount(this);
  // Rounds up, so 13 items at 6 per page make 3 pages. No items make 0 pages, which leaves the
  // page at 0 and hides both arrows.
  const int pageCount = (count + perPage - 1) / perPage;
  // Brings the page back into range when the source has fewer items than at the last load, or when
  // a turn went past either end.
  page_ = std::clamp(page_, 0, std::max(pageCount - 1, 0));

  std::vector<MenuItem*> items;
  for (int index = page_ * perPage; index < std::min(count, (page_ + 1) * perPage); ++index) {
    items.push_back(makeItem(index));
  }
  addRows(items, style_ != Style::kStaysOpen ? 4 : perPage == 9 ? 3 : 2);

  leftArrow_->setVisible(page_ > 0);
  rightArrow_->setVisible(page_ < pageCount - 1);
}

MenuItem* PopupSprite::makeItem(int index) {
  // The index counts through all pages, not within this one, and the tap hands the same index back
  // to the source.
  MenuItem* item = MenuItem::create({.normal = source_->itemPicture(this, false, index),
                                     .selected = source_->itemPicture(this, true, index),
                                     .onTap = [this, index] { clickCupMenuItem(index); }});
  source_->dressItem(this, item, index);
  return item;
}

void PopupSprite::addRows(const std::vector<MenuItem*>& items, int perRow) {
  const Look& look = lookOf(style_);
  const int count = static_cast<int>(items.size());
  const int rowCount = (count + perRow - 1) / perRow;
  // Whole-number division spaces the rows evenly about the centre. Eight items in fours make 2
  // rows and a pitch of 86, so the rows lie at 44 and -42, or at 54 and -32 with a lift of 10.
  const int pitch = kRowsHeight / (rowCount + 1);
  for (int row = 0; row < rowCount; ++row) {
    // The last row takes what is left, so 6 items in fours give rows of 4 and 2.
    Menu* menu = Menu::create({items.begin() + row * perRow, items.begin() + std::min(count, (row + 1) * perRow)});
    menu->alignInRow(look.itemSpacing);
    const int wholePoints = kRowsHeight / 2 - (row + 1) * pitch;
    const float aboveCentre = static_cast<float>(wholePoints) + look.rowLift;
    rows_.emplace_back(place(this, menu, {.at = kCentre, .points = {0, aboveCentre}}));
  }
}

void PopupSprite::turnPage(int step, PopupSpriteDataSource::Event event) {
  page_ += step;
  // Loading first clamps the page and draws it, so the source hears of the turn when the new page
  // is already up.
  reloadData();
  if (source_) source_->menuEvent(this, event);
}

void PopupSprite::clickCupMenuItem(int index) {
  if (style_ != Style::kStaysOpen) closeCupMenu();
  if (source_) source_->itemChosen(this, index);
}

void PopupSprite::popBack() {
  // Blocks further taps during the slide, so that no item or arrow is chosen on a board that is
  // leaving.
  setInputBlocked(true);
  run(sequence(moveTo(0.2F, {x(), kSizeDevice.height}), call([this] { clickClose(); })));
}

void PopupSprite::clickClose() {
  closeCupMenu();
  if (source_) source_->menuEvent(this, PopupSpriteDataSource::Event::kClosed);
}

void PopupSprite::closeCupMenu() {
  if (parent()) parent()->removeFromParent();
}

}  // namespace sweetshop
