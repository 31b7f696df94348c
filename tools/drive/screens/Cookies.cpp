/*
 * Plays nine cookie screens, from the mixing to the display. Rolling, cutting and icing have
 * gestures of their own, and each ends by moving on itself, through goToNextStep or confirmChoice.
 * The second decorating screen and the display are handed cookies made from the order; the others
 * open through cooking.
 */
#include "cooking/cookie/CookieBakeChocolateMixtureScene.h"
#include "cooking/cookie/CookieDecorate2Scene.h"
#include "cooking/cookie/CookieDecorateScene.h"
#include "cooking/cookie/CookieDisplayScene.h"
#include "cooking/cookie/CookieMakeMixOthersScene.h"
#include "cooking/cookie/CookieMakeMixtureScene.h"
#include "cooking/cookie/CookiePatternScene.h"
#include "cooking/cookie/CookieRollFlourScene.h"
#include "cooking/cookie/CookieSelectPlateScene.h"
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "drive/Orders.h"
#include "drive/Screens.h"

namespace sweetshop::drive {
namespace {

constexpr int kHeartCookies = 2;

constexpr auto kBoard = "plumwafer/mt/gj_gj_gj7.png";
constexpr auto kRollingPin = "plumwafer/mt/gj_gj_gj10.png";
constexpr auto kCutter = "plumwafer/mt/gj_mj_*";
constexpr auto kBakedCookie = "plumwafer/wcjm/*";

void playStep(Player& player) { cook(player); }

void playRolling(Player& player) {
  // One stroke takes the pin to the middle of the board's width, at 0.2 of its height. Strokes are
  // repeated until the pin is out of sight, which is the sign that the dough is flat.
  const auto roll = [&] { player.drag(kRollingPin, player.waitFor(kBoard).at(0.5F, 0.2F), 0.6F); };
  player.repeatUntil(player.gone(kRollingPin), roll, "the dough to be flat");
  goToNextStep(player);
}

void playCutting(Player& player) {
  // The cutter is both what is tapped and, once it is gone, the sign to stop.
  player.tapUntil(kCutter, player.gone(kCutter));
  goToNextStep(player);
}

void playIcing(Player& player) {
  // An order that is already settled skips the icing and is only confirmed.
  if (!isOrderSettled(player)) {
    pickFromBar(player, 0);
    for (const Seen& cookie : player.findAll(kBakedCookie)) player.rub(Rect::around(cookie.centre(), cookie.size));
  }
  confirmChoice(player);
}

template <class CookieScreen>
Scene* withPlainCookies(int goods) {
  // The order is placed first, because the cookies are then made from it.
  orderAtCooking(goods);
  return CookieScreen::scene(Cookies::ofTheOrder());
}

Screen cookieScreen(const char* name, Scene* (*open)(int goods), Routine play) {
  return {.name = name, .open = open, .play = std::move(play), .goods = kHeartCookies, .sameKindOnly = true};
}

const ScreenTable screens{
    cookieScreen("CookieMakeMixtureScene", cooking<CookieMakeMixtureScene>, playStep),
    cookieScreen("CookieMakeMixOthersScene", cooking<CookieMakeMixOthersScene>, playStep),
    cookieScreen("CookieRollFlourScene", cooking<CookieRollFlourScene>, playRolling),
    cookieScreen("CookiePatternScene", cooking<CookiePatternScene>, playCutting),
    cookieScreen("CookieBakeChocolateMixtureScene", cooking<CookieBakeChocolateMixtureScene>, playStep),
    cookieScreen("CookieSelectPlateScene", cooking<CookieSelectPlateScene>, playPicker),
    cookieScreen("CookieDecorateScene", cooking<CookieDecorateScene>, playIcing),
    cookieScreen("CookieDecorate2Scene", withPlainCookies<CookieDecorate2Scene>, playToppings),
    cookieScreen("CookieDisplayScene", withPlainCookies<CookieDisplayScene>, playDisplay),
};

}  // namespace
}  // namespace sweetshop::drive
