/*
 * Each tap leaves a cut-out where the cutter stands and moves the cutter to the next place, until
 * the table of places is used up. Then the cutter is hidden and showNextItem() is called.
 */
#include "cooking/cookie/CookiePatternScene.h"

#include <array>

#include "cooking/cookie/CookieBakeChocolateMixtureScene.h"
#include "cooking/cookie/CookieRollFlourScene.h"
#include "cooking/cookie/CookieShape.h"

namespace sweetshop {
namespace {

// From the middle of the dough, in fractions of the cutter's size.
constexpr std::array<Vec2, 3> kCuts{{{-0.4F, 1.0F / 3}, {0.5F, 0.1F}, {-0.1F, -0.4F}}};

enum Depth { kDoughDepth = 1, kCookieDepth = 4, kCutterDepth };

// A cutter 300 by 300 makes its first cut 120 left of the screen's centre and 100 above it.
Vec2 placeOfCut(size_t cut, const Node* cutter) { return kSizeDevice.centre() + cutter->size().at(kCuts[cut]); }

}  // namespace

CookiePatternScene::CookiePatternScene()
    : StepScene({.background = kTablecloth,
                 .skipKey = 3,
                 .back = afterAPause(&CookieRollFlourScene::scene),
                 .next = afterAPause(&CookieBakeChocolateMixtureScene::scene)}) {}

bool CookiePatternScene::init() {
  if (!StepScene::init()) return false;
  place(bottomLayer(), kRolledDough, {.at = kCentre, .z = kDoughDepth});
  cutter_ = MenuItem::create({.normal = CookieShape::ofTheOrder().cutter, .onTap = [this] { cut(); }});
  cutter_->setPosition(placeOfCut(0, cutter_));
  place(bottomLayer(), Menu::create({cutter_}), {.z = kCutterDepth});
  showHint("Cut_cookies");
  return true;
}

void CookiePatternScene::cut() {
  hideHint();
  place(bottomLayer(), CookieShape::ofTheOrder().cutOut, {.points = cutter_->position(), .z = kCookieDepth});
  // The count goes up first, so it is already the index of the next place: 1 after the first tap,
  // and 3, the end of the table, after the last.
  if (++cookiesCut_ < kCuts.size()) return cutter_->setPosition(placeOfCut(cookiesCut_, cutter_));
  cutter_->setVisible(false);
  showNextItem();
}

}  // namespace sweetshop
