/*
 * Keeps at most one rating dialog on the overlay scene, found again by the tag that setCenterNode
 * returned. Two saved flags, shown and rated, decide whether another request may open it.
 */
#include "kit/engagement/RatingBarService.h"

#include "app/AppConfig.h"
#include "bridge/PXSpread.h"
#include "engine/storage/Settings.h"
#include "kit/engagement/RatingBarLayer.h"
#include "kit/popups/NotificationScene.h"

namespace sweetshop::lq::RatingBarService {
namespace {

constexpr auto kShownKey = "RatingBarService_IsShow";
constexpr auto kRatedKey = "RatingBarService_pNotNow";

// The overlay's tags start at 1.
int raingTag = 0;

// Before the first dialog the tag is 0, which matches no overlay child; after a close the old tag
// finds nothing either.
Node* openDialog() { return NotificationScene::getInstance()->childByTag(raingTag); }

void mark(std::string_view key) {
  settings().setString(key, "1");
  settings().flush();
}

}  // namespace

void showRating(float delay) { showRating(isNotNow(), delay); }

void showRating(bool notRatedYet, float delay) {
  if (!AppConfig::getInstance()->getIsRatingPage() || openDialog()) return;
  // A player who has rated is asked again only if the shown flag was never saved. Passing true for
  // notRatedYet skips this test.
  if (!notRatedYet && settings().getString(kShownKey) == "1") return;

  RatingBarLayer* dialog = RatingBarLayer::create();
  raingTag = NotificationScene::getInstance()->setCenterNode(dialog);
  if (delay > 0.01F) {
    dialog->scheduleOnce("show", delay, [dialog] { dialog->showLayer(); });
  } else {
    dialog->showLayer();
  }
  PXSpread::flurryLogEventForApp("RD_ShowReviewDialog");
  mark(kShownKey);
}

void closeRating() {
  if (Node* dialog = openDialog()) dialog->removeFromParent();
}

bool isNotNow() {
  const std::string rated = settings().getString(kRatedKey);
  // A missing value and "0" both mean not rated; mark writes "1".
  return rated.empty() || rated == "0";
}

void setRated() { mark(kRatedKey); }

}  // namespace sweetshop::lq::RatingBarService
