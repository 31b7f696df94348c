/*
 * Announces the level that the hall has just reached. The constructor reads that level from the
 * hall service, so it has to be raised before the dialog is created. The goods' pictures come
 * separately through FoodsUnlock, which lays them out in a row and lets them land in turn.
 */
#include "game/screens/hall/UpGradePopLayer.h"

#include <algorithm>

#include "game/state/HallService.h"
#include "kit/KrLanguages.h"
#include "kit/popups/CPPopLayer.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "store/ui_tsl_3.png";
constexpr auto kOk = "ui/ui_ok_1.png";
constexpr auto kOkPressed = "ui/ui_ok_2.png";
constexpr auto kRibbon = "ui/ui_ctt.png";

constexpr int kLastLevelWithGoods = 6;

}  // namespace

UpGradePopLayer::UpGradePopLayer() : board_(place(this, kBoard, {.at = kCentre})) {
  cancleButton_ = Button::create(
      {.normal = kOk, .pressed = kOkPressed, .priority = PomeliDraw::CPPopLayer::kTouchPriority, .zoom = false});
  place(board_, cancleButton_, {.at = {0.5F, 0.2F}});

  const int level = hallService().getCurrentLevel();
  Sprite* ribbon = place(board_, kRibbon, {.at = {0.5F, 0.92F}, .z = 100});
  // The stored level counts from 0, so level 2 is shown as 3.
  place(ribbon, Label::create(localized("LEVEL %d", level + 1), {.size = 20}), {.at = kCentre});

  // Stored levels up to 6, shown as 7, announce new arrivals. Higher ones get the congratulation,
  // set lower on the board.
  const bool bringsGoods = level <= kLastLevelWithGoods;
  place(
      board_,
      Label::create(localized(bringsGoods ? "New Arrivals" : "Congratulations!"), {.size = 18, .color = {111, 43, 43}}),
      {.at = {0.5F, bringsGoods ? 0.65F : 0.5F}, .anchor = kBottomCentre});
}

void UpGradePopLayer::FoodsUnlock(const std::vector<Sprite*>& goods) {
  // The row has to be as wide as all the pictures together to sit centred on the board: widths of
  // 80 and 100 make 180.
  Size room;
  for (const Sprite* each : goods) room = {room.width + each->width(), std::max(room.height, each->height())};
  Node* row = place(board_, Node::create(), {.at = kCentre, .anchor = kCentre, .z = 10});
  row->setSize(room);

  float x = 0;
  float wait = 0.3F;
  for (Sprite* each : goods) {
    // The first picture starts after 0.6 seconds and each further one 0.3 later, shrinking from
    // three times its size.
    wait += 0.3F;
    place(row, each, {.at = {0, 0.55F}, .points = {x, 0}, .anchor = kCentreLeft, .scale = 3, .opacity = 0})
        ->run(sequence(delay(wait), spawn(fadeTo(0.5F, kOpaque), scaleTo(0.7F, 1))));
    x += each->width();
  }
}

}  // namespace sweetshop
