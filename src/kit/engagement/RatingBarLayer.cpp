/*
 * Builds the dialog unseen, with its panel at scale 0 and its sheet at opacity 0, until showLayer
 * animates both. Tapping a star updates stars_, the lit stars and the comment picture; the vote
 * button hands stars_ to onClickOk, which picks the follow-up. Closing and remembering the rating
 * are left to RatingBarService.
 */
#include "kit/engagement/RatingBarLayer.h"

#include "bridge/PXSpread.h"
#include "engine/core/Device.h"
#include "kit/Layout.h"
#include "kit/engagement/RatingBarService.h"

namespace sweetshop::lq {
namespace {

constexpr auto kPanel = "rating/ui_dbt.png";
constexpr auto kQuestion = "rating/ui_wz_1.png";
constexpr auto kLater = "rating/ui_later_2.png";
constexpr auto kVote = "rating/ui_vote_1.png";
constexpr auto kUnlitStar = "rating/ui_xx.png";
constexpr auto kLitStar = "rating/ui_xxx.png";

// The layer swallows touches, so the buttons and stars sit one step before it in priority in order
// to be reached first.
constexpr int kLayerPriority = -999998;
constexpr int kButtonPriority = -999999;
constexpr int kContentStars = 3;

// The numbering is one ahead of the stars, since file 1 is the question: 1 star gives ui_wz_2 and
// 5 stars give ui_wz_6.
std::string commentOn(int stars) { return "rating/ui_wz_" + std::to_string(stars + 1) + ".png"; }

}  // namespace

RatingBarLayer::RatingBarLayer() : ColorLayer(kBlack, 0), panel_(place(this, kPanel, {.at = kCentre, .scale = 0})) {
  place(panel_, Button::create({.normal = kLater, .priority = kButtonPriority, .onTap = onClickClose}),
        {.at = {0.27F, 0.22F}});
  // stars_ is read at the tap, not when the button is made. It starts at 5, so a vote without
  // touching a star counts as five.
  place(panel_, Button::create({.normal = kVote, .priority = kButtonPriority, .onTap = [this] { onClickOk(stars_); }}),
        {.at = {0.7F, 0.22F}});
  place(panel_, kQuestion, {.at = {0.5F, 0.81F}});
  addStars();
  comment_ = place(panel_, commentOn(1), {.at = {0.5F, 0.42F}, .visible = false});

  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kLayerPriority);
  setTouchEnabled(true);
}

void RatingBarLayer::addStars() {
  Menu* row = place(panel_, Menu::create(), {.at = {0.5F, 0.55F}});
  row->setTouchPriority(kButtonPriority);
  int stars = 0;
  for (Ref<Sprite>& lit : litStars_) {
    ++stars;
    MenuItem* star =
        place(row, MenuItem::create({.normal = kUnlitStar, .onTap = [this, stars] { onClickStar(stars); }}));
    lit = place(star, kLitStar, {.at = kCentre});
  }
  row->alignInRow(9 * lq::scale);
}

void RatingBarLayer::showLayer() {
  panel_->run(easeBounceOut(scaleTo(0.3F, 1)));
  run(fadeTo(0.2F, 100));
}

void RatingBarLayer::onClickStar(int stars) {
  if (stars == stars_) return;
  stars_ = stars;
  // The parameter is used up as the loop runs. With 3 stars the tests see 3, 2, 1, 0 and -1, so
  // three are lit and two hidden; that is why the next line reads stars_ instead.
  for (const Ref<Sprite>& lit : litStars_) lit->setVisible(stars-- > 0);
  comment_->setTexture(commentOn(stars_));
  comment_->setVisible(true);
}

void RatingBarLayer::onClickClose() {
  PXSpread::flurryLogEventForApp("RD_LaterBtnClickOnReviewDialog");
  RatingBarService::closeRating();
}

void RatingBarLayer::onClickOk(int stars) {
  // Closing can destroy the layer, so this method is static and gets the stars by value; nothing
  // below may touch a member.
  RatingBarService::closeRating();
  // Four or five stars go to the store, three get thanks, and one or two open an email. That last
  // group is not marked as rated, so isNotNow stays true for it.
  if (stars >= kContentStars) RatingBarService::setRated();

  if (stars > kContentStars) {
    PXSpread::gotoRateApp();
    PXSpread::flurryLogEventForApp("RD_HighStarGotoAppStore");
  } else if (stars == kContentStars) {
    PXSpread::flurryLogEventForApp("RD_ThirdStarsRecived");
    showMessageBox("Thanks for you feedback on " + PXSpread::getAppName() + "!", "Thank You!");
  } else {
    PXSpread::sendRatingEmail();
  }
  PXSpread::flurryLogEventForApp("RD_VoteBtnClickOnReviewDialog");
}

}  // namespace sweetshop::lq
