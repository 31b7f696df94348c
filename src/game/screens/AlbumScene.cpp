/*
 * Pages through the photos with two sprites that change roles at each turn. init fetches the list
 * of paths once, and loadPage asks for the picture at pageIndex_ without waiting for it. When it
 * arrives, loadImageFinished works out which sprite now stands for that page, if either still
 * does. turnPage therefore has to set the index and the direction and swap the sprites before it
 * loads. Mailing and saving go by the path of the current page, whether or not its picture has
 * arrived.
 */
#include "game/screens/AlbumScene.h"

#include "bridge/PXSharers.h"
#include "engine/storage/Files.h"
#include "game/screens/hall/HallScene.h"
#include "game/state/GameService.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kLeftArrow = "hall/ui_zlban.png";
constexpr auto kRightArrow = "hall/ui_ylban.png";
constexpr auto kMail = "ui/ui_mail_1.png";
constexpr auto kMailPressed = "ui/ui_mail_2.png";
constexpr auto kSave = "ui/ui_home_1.png";
constexpr auto kSavePressed = "ui/ui_home_2.png";

constexpr float kTopMargin = 20;
constexpr int kPagerDepth = 40;

}  // namespace

bool AlbumScene::init() {
  if (!PlayScene::init()) return false;
  addShopWall();
  setUpTitleBar();
  addButtons();
  currentPage_ = place(this, Sprite::create(), {.at = kCentre});
  // Waits a full width to the right of the other page; turnPage moves it to the side it is to come
  // from.
  otherPage_ = place(this, Sprite::create(), {.at = {1.5F, 0.5F}});

  photoPaths_ = gameService().getPhotosPaths();
  // Without photos the label keeps its "0/0", and loadPage, which would index the empty list, must
  // not run.
  if (!photoPaths_.empty()) loadPage();
  return true;
}

void AlbumScene::setUpTitleBar() {
  TitleBarLayer* bar = addTitleBar(this);
  bar->getDailyTaskButton()->setVisible(false);
  bar->getSkipButton()->setVisible(false);
  bar->getCoinBg()->setVisible(false);
  bar->getDiamondBg()->setVisible(false);

  Button* back = bar->getLeftButton();
  back->setVisible(true);
  back->setAnchor({0.5F, 1.2F});
  back->setY(height() - kTopMargin);
  back->onTap([this] { backCallback(); });
}

void AlbumScene::addButtons() {
  const auto addArrow = [this](std::string_view picture, float across, int direction) {
    Button* arrow = Button::create({.normal = picture, .onTap = [this, direction] { turnPage(direction); }});
    return place(this, arrow, {.at = {across, 0}, .points = {0, arrow->height()}, .z = kPagerDepth});
  };
  // The label takes its height from an arrow that is already in place, so the three stay in line
  // if the picture's size changes.
  const float pagerY = addArrow(kLeftArrow, 0.25F, -1)->y();
  addArrow(kRightArrow, 0.75F, 1);
  pageLabel_ = place(this, Label::create("0/0", {.size = 28, .outline = {{129, 0, 0}, 2}}),
                     {.at = kBottomCentre, .points = {0, pagerY}, .anchor = Vec2{0.5F, 0.55F}, .z = kPagerDepth});

  const auto addAtTop = [this](float across, ButtonSpec spec) {
    spec.zoom = false;
    place(this, Button::create(std::move(spec)),
          {.at = {across, 1}, .points = {0, -kTopMargin}, .anchor = Vec2{0.5F, 1.1F}, .z = 20});
  };
  addAtTop(0.5F, {.normal = kMail, .pressed = kMailPressed, .onTap = [this] { emailClickCallBack(); }});
  addAtTop(0.75F, {.normal = kSave, .pressed = kSavePressed, .onTap = [this] { saveClickCallBack(); }});
}

void AlbumScene::turnPage(int direction) {
  playButtonSound();
  const int index = pageIndex_ + direction;
  // Keeps pageIndex_ within photoPaths_, which loadPage and shownPhoto index unchecked. Without
  // photos either direction ends here.
  if (isTurning_ || index < 0 || index >= photoCount()) return;
  isTurning_ = true;
  pageIndex_ = index;
  turnDirection_ = direction;

  std::swap(currentPage_, otherPage_);
  const Vec2 fromSide{static_cast<float>(direction) * width(), 0};
  const auto slide = [fromSide] { return easeInOut(3, moveBy(0.3F, -fromSide)); };
  // On a view 480 wide, direction 1 starts the new page 480 to the right and moves both pages by
  // -480; direction -1 mirrors that.
  currentPage_->setPosition(at(0.5F, 0.5F) + fromSide);
  // Further turns wait until 0.1 seconds after the slide, when the other page, which starts along
  // with this one, has come to rest too.
  currentPage_->run(sequence(slide(), after(0.1F, [this] { isTurning_ = false; })));
  otherPage_->run(slide());
  loadPage();
}

void AlbumScene::loadPage() {
  pageLabel_->setText(format("%d/%d", pageIndex_ + 1, photoCount()));
  // The sprite may still carry the photo of an earlier page, so it stays hidden until its own
  // arrives.
  currentPage_->setVisible(false);
  // The photo may arrive after the album has been left, so the callback holds it.
  textures().loadAsync(photoPaths_[static_cast<size_t>(pageIndex_)],
                       [album = Ref<AlbumScene>(this), index = pageIndex_](Texture* texture) {
                         // Without a texture the page stays hidden.
                         if (texture) album->loadImageFinished(index, texture);
                       });
}

void AlbumScene::loadImageFinished(int index, Texture* texture) {
  // Loads may end late or out of order. After a turn from index 2 to 3, picture 3 goes to the
  // current page and picture 2 to the one sliding away; others are dropped, as their pages have
  // gone.
  if (index != pageIndex_ && index != pageIndex_ - turnDirection_) return;
  Sprite* page = index == pageIndex_ ? currentPage_ : otherPage_;
  page->setFrame(SpriteFrame::of(texture));
  page->setVisible(true);
}

std::optional<std::string> AlbumScene::shownPhoto() const {
  if (photoPaths_.empty()) return {};
  const std::string& path = photoPaths_[static_cast<size_t>(pageIndex_)];
  return files().exists(path) ? std::optional(path) : std::nullopt;
}

void AlbumScene::emailClickCallBack() {
  playSubButtonSound();
  textures().purgeUnused();
  if (const auto path = shownPhoto()) PXSharers::shareByEmailWithFile(*path);
}

void AlbumScene::saveClickCallBack() {
  playSubButtonSound();
  if (const auto path = shownPhoto()) PXSharers::saveToAlbumWithFile(*path);
}

void AlbumScene::backCallback() {
  leave(this, [] {
    playButtonSound();
    // Set before the hall scene is created, so that it holds from the start of that scene.
    gameService().showPeopleDirectly = true;
    stage().replace(HallScene::scene(), slideInFromLeft(0.3F));
  });
}

}  // namespace sweetshop
