/*
 * Shows the diamond total above a grid of games, and pays in the last game's reward on screen.
 * init() starts the total short by getCoin, and the first update() opens the grid, whose cells are
 * made through itemInScrollViewAtIndex(). If the paying game's cell got a marker, a gem flies from
 * it and the total counts up; otherwise the total is settled at once. Until finishCounting()
 * clears counting_, games cannot be chosen and the page cannot be closed.
 */
#include "minigames/shell/MiniGameMainPage.h"

#include <algorithm>

#include "kit/Motions.h"
#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameCatalog.h"
#include "minigames/shell/MiniGameReminder.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBackground = "bg.png";
constexpr auto kDiamondPlate = "goldbar.png";
constexpr ButtonPictures kLeaveButton{"guanbi1.png", "guanbi1.png"};
constexpr ButtonPictures kCell{"gbar1.png", "gbar2.png"};
constexpr auto kCellFoot = "gbar3.png";
constexpr auto kRewardMarker = "jinbi1.png";
constexpr auto kFlyingGem = "gem1.png";
constexpr auto kSparkle = "gold.plist";

// The first wait and the later steps share this name, so one unschedule() ends the count.
constexpr auto kCountTimer = "count";

// One more a tick for every twenty diamonds from 31 on.
int countStepFor(int reward) { return std::clamp((reward + 9) / 20, 1, 10); }

}  // namespace

Scene* MiniGameMainPage::scene(int /*cells*/, bool keepProp) {
  if (!keepProp) miniGameService().setProp(nullptr);
  MiniGameMainPage* page = create();
  return pageScene(kBackground, page, page->topLayer_);
}

bool MiniGameMainPage::init() {
  games_ = listedMiniGames();
  counting_ = getCoin != 0;
  // The service's total already includes the reward: with 145 diamonds and a getCoin of 45 the
  // label starts at 100.
  shownDiamonds_ = coinService().getRemainDiamonds() - getCoin;

  topLayer_ = createTopLayer();
  Sprite* bar = placeBar(topLayer_, kPageBar, 5);
  Sprite* plate = placePicture(bar, kDiamondPlate, {.at = kCentre});
  // The point is worked out in the bar's coordinates, then carried through the bar's transform,
  // stretch included, because the gem moves in the top layer.
  aim_ = bar->transform().apply(plate->position() - plate->at(0.32F, 0));
  diamondLabel_ =
      place(plate, MiniGameImageLabelSprite::create(MiniGameImageLabelSprite::Digits::kScore, shownDiamonds_),
            {.at = {0.3F, 0.2F}, .scale = 0.6F});
  placeButton(bar, kLeaveButton, {.at = kCentreRight, .anchor = kCentreRight}, [this] { closeMainPage(); });

  scheduleUpdate();
  return true;
}

// The grid joins the running scene, so it waits for the first frame.
void MiniGameMainPage::update(float /*seconds*/) {
  // Makes this a one-time step; otherwise the grid would be opened again on every frame.
  unscheduleUpdate();
  MiniGameScrollView::showPopupScrollViewWithDelegate(this);
  if (marker_) {
    scheduleOnce("fly", 0.3F, [this] { moveCoinToAim(); });
  } else {
    // With no marker there is nothing to fly from, but counting_ may still be set and would keep
    // the page locked.
    finishCounting();
  }
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView* /*view*/, int index) {
  const int id = games_[index];
  MenuItem* cell = createButton(kCell, [this, id] { selectCellInScrollItemMenuCallFunc(id); });
  cell->setTag(id);
  placePicture(cell, format("game%d.png", id), {.at = kCentre});
  // globle_GameId still names the game chosen last, so its cell is the one the reward comes from.
  if (counting_ && id == globle_GameId) marker_ = placePicture(cell, kRewardMarker, {.at = kCentre});
  return cell;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(int id) {
  if (counting_) return;
  leave(this, [id] {
    playClick();
    chooseMiniGame(id);
    stage().push(MiniGameReminder::scene(id));
  });
}

void MiniGameMainPage::closeMainPage() {
  if (!counting_ && leaveAfter(this, 0.6F, [] { stage().pop(); })) playClick();
}

void MiniGameMainPage::moveCoinToAim() {
  const Sprite* foot = Sprite::create(MiniGameUtil::getUICommonPath(kCellFoot));
  // The marker sits inside the grid, so its centre goes through world coordinates to reach the top
  // layer's. The start is then lowered by half the foot picture's height, or by nothing if that
  // picture is missing.
  const Vec2 start = topLayer_->toLocal(marker_->worldBox().centre()) - (foot ? foot->at(0, 0.5F) : Vec2{});
  marker_->setVisible(false);

  flyingGem_ = placePicture(topLayer_, kFlyingGem, {.points = start, .z = 30});
  placeParticles(flyingGem_, MiniGameUtil::getUICommonPath(kSparkle), {.at = kCentre, .z = 200});
  flyingGem_->run(moveTo(0.5F, aim_));

  countStep_ = countStepFor(getCoin);
  // Slightly longer than the flight of 0.5, so the counting begins after the gem has arrived.
  schedule(kCountTimer, 0.6F, [this] { addCoinUpdate(); });
}

void MiniGameMainPage::addCoinUpdate() {
  // Stops within one step of the end, so the label cannot overshoot. Going from 100 to 145 in
  // steps of 2, it counts up to 144, and finishCounting() then sets 145.
  if (shownDiamonds_ >= coinService().getRemainDiamonds() - countStep_) {
    finishCounting();
    return;
  }
  shownDiamonds_ += countStep_;
  diamondLabel_->setNumber(shownDiamonds_);
  schedule(kCountTimer, 0.05F, [this] { addCoinUpdate(); });
}

// Also the way out when no gem flew. It takes the exact total from the service and clears getCoin,
// so that the next main page does not count the same reward in again.
void MiniGameMainPage::finishCounting() {
  unschedule(kCountTimer);
  discard(flyingGem_);
  shownDiamonds_ = coinService().getRemainDiamonds();
  diamondLabel_->setNumber(shownDiamonds_);
  counting_ = false;
  getCoin = 0;
}

}  // namespace sweetshop
