/*
 * Stacks three pictures of the same tray, raw, half baked and baked, and bakes by fading the upper
 * two in one after the other.
 */
#include "cooking/cookie/CookieBakeChocolateMixtureScene.h"

#include "cooking/cookie/CookiePatternScene.h"
#include "cooking/cookie/CookieSelectPlateScene.h"
#include "cooking/cookie/CookieShape.h"

namespace sweetshop {

CookieBakeChocolateMixtureScene::CookieBakeChocolateMixtureScene()
    : BakingStep({.background = kTablecloth,
                  .skipKey = 4,
                  .back = afterAPause(&CookiePatternScene::scene),
                  .next = afterAPause(&CookieSelectPlateScene::scene)}) {}

bool CookieBakeChocolateMixtureScene::init() {
  if (!BakingStep::init()) return false;
  const char* tray = CookieShape::ofTheOrder().inOven;
  putInOven(format(tray, 1));
  halfBaked_ = putInOven(format(tray, 2), 0);
  baked_ = putInOven(format(tray, 3), 0);
  addOven(0.05F, 0.76F);
  return true;
}

void CookieBakeChocolateMixtureScene::bake() {
  halfBaked_->run(fadeIn(1));
  // The baked picture waits out the first second, so the two fades run back to back and take two
  // seconds.
  baked_->run(sequence(delay(1), fadeIn(1)));
}

}  // namespace sweetshop
