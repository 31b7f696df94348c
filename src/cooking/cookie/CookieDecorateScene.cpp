/*
 * Each picked icing lays one coat on every cookie, and the touch handlers pass a finger's stroke
 * to the coats of the newest pick alone. Earlier coats stay on the cookies as children, so icings
 * pile up until undo strips them all. The topping scene is given the cookies with whatever coats
 * they carry when it is made.
 */
#include "cooking/cookie/CookieDecorateScene.h"

#include "cooking/cookie/CookieDecorate2Scene.h"
#include "cooking/cookie/CookieSelectPlateScene.h"
#include "cooking/cookie/CookieShape.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr ItemSet kIcings{.count = 9,
                          .thumbnails = "plumwafer/sl/sl/gj/sl_gj_gj%d.png",
                          .flags = {DuvuzArIAP::isCookiesIAPDecor, DuvuzArIAP::setCookiesIAPDecor},
                          .kind = CBPopLayer::Kind::kCookie};

}  // namespace

CookieDecorateScene::CookieDecorateScene()
    : PickerScene({.background = kTablecloth,
                   .back = afterAPause(&CookieSelectPlateScene::scene),
                   .next = {.scene = [this] { return CookieDecorate2Scene::scene(cookies_); }, .sound = {}},
                   .coinBagPlace = VideoGetCoin::Place::kHigh}),
      cookies_(Cookies::ofTheOrder()) {}

bool CookieDecorateScene::init() {
  if (!PickerScene::init()) return false;
  cookies_.serveIn(bottomLayer());
  addUndoButton(
      0.2F * kSizeDevice.height, [this] { unDoToClear(); }, ControlEvent::kUpInside, kCentreLeft);
  undoButton()->setVisible(false);
  addItemBar(kIcings);
  setTouchMode(TouchMode::kShare);
  return true;
}

void CookieDecorateScene::itemTapped() { playSubButtonSound(); }

void CookieDecorateScene::itemPicked(int index) {
  // The index counts from zero and the pictures from one, so index 0 loads icing 1.
  const std::string icing = format(CookieShape::ofTheOrder().icing, index + 1);
  newestCoat_.clear();
  for (Sprite* cookie : cookies_.all()) {
    auto* layer = Pomeli::DaubableScar::create();
    layer->setLotionMaskSpr(Sprite::create(icing));
    newestCoat_.emplace_back(place(cookie, layer, {.at = kCentre}));
  }
  undoButton()->setVisible(true);
  // Ends a stroke that another finger has under way: the new coat has not seen where it began.
  setTouchEnabled(false);
  setTouchEnabled(true);
}

void CookieDecorateScene::unDoToClear() {
  // Touches stay off until the next pick turns them on, since there is no coat left to rub.
  setTouchEnabled(false);
  newestCoat_.clear();
  for (Sprite* cookie : cookies_.all()) cookie->removeAllChildren();
  undoButton()->setVisible(false);
}

bool CookieDecorateScene::onTouchBegan(const Touch& touch) {
  // The flag lets one finger rub at a time: the first finds it false and sets it, a second finds
  // it true and is refused until onTouchEnded() or onTouchLost() clears it.
  if (std::exchange(rubbing_, true)) return false;
  for (Pomeli::DaubableScar* layer : newestCoat_) layer->beginScarDaubAtWorldPoint(touch.location);
  return true;
}

void CookieDecorateScene::onTouchMoved(const Touch& touch) {
  for (Pomeli::DaubableScar* layer : newestCoat_) layer->moveScarDaubAtWorldPoint(touch.location);
}

void CookieDecorateScene::onTouchEnded(const Touch& /*touch*/) {
  rubbing_ = false;
  for (Pomeli::DaubableScar* layer : newestCoat_) layer->endScarDaub();
}

}  // namespace sweetshop
