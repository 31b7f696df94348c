/*
 * Cleans the table by dragging each tool from the shelf over the dirt that kChores pairs it with.
 * cleanTable goes through the slots in order; cleanWithTool looks up the slot's chore once and
 * repeats tryOnce until the dirt is gone. The query from dirtOf is both the target of a drag and
 * the test for being done. playCleaning cleans only if the account board is not up yet, and then
 * leaves by one of the board's buttons.
 */
#include "drive/screens/Cleaning.h"

#include <algorithm>

#include "cleaning/CleanDirtyScene.h"
#include "drive/Screens.h"

namespace sweetshop::drive {
namespace {

// A tool as a child knows it: what it looks like, which end of it works, and on what.
struct Chore {
  const char* name;
  const char* inHand;
  // The working end as fractions of the picture. Values below 0 or above 1 lie outside it, as the
  // -0.3 of mhq does.
  Vec2 tip;
  const char* dirt;
  bool carriesToTray = false;
};

constexpr Chore kChores[] = {
    {"nz", "nz_?", {0.1F, 0.1F}, "cyst", true}, {"mb", "mb", kCentre, "yz_?"},
    {"xcq", "xcq", {0.2F, 0.2F}, "zj_?"},       {"bdscj", "bdscj_1", {-0.1F, 0.9F}, "czzl_?"},
    {"zx", "zx", {0.1F, 0.9F}, "skkz_?"},       {"zcwd", "zcwd", {0.1F, 0.8F}, "fwcy_?"},
    {"lt", "lt", {0.1F, 0.85F}, "bxqbm_?"},     {"bs", "bs", {0.575F, 0.852F}, "tllm_1"},
    {"mhq", "mhq_1", {-0.3F, 0.6F}, "hm_?"},    {"sz", "sz_3", {0.2F, 0.5F}, "dspz_1"},
};

std::string toolPicture(const std::string& name) { return "new/tool/ql_tool_" + name + ".png"; }

Vec2 slotOnShelf(Player& player, int slot) {
  // The bar is taken as four equal slots, each aimed at in its middle: slot 0 gives 0.125 of the
  // width, slot 3 gives 0.875.
  return player.waitFor(ofClass("ItemsBarSprite")).at((static_cast<float>(slot) + 0.5F) / 4, 0.5F);
}

const Chore& choreAt(Player& player, int slot) {
  const Vec2 place = slotOnShelf(player, slot);
  const Seen icon =
      player.waitFor(picture("new/xzl/*").where([place](const Seen& seen) { return seen.box.contains(place); }));
  return *std::ranges::find_if(
      kChores, [&](const Chore& chore) { return icon.image.ends_with(std::string("_") + chore.name + ".png"); });
}

Query dirtOf(const Chore& chore) {
  const auto isOn = [](const char* holder) {
    return [holder](const Seen& seen) { return !look(same(seen).inside(ofClass(holder))).empty(); };
  };
  // Pictures on a PlateSprite or in the ItemsBarSprite do not count, so cleanWithTool can finish
  // while those are still on screen.
  return picture(toolPicture(chore.dirt)).where([=](const Seen& seen) {
    return !isOn("PlateSprite")(seen) && !isOn("ItemsBarSprite")(seen);
  });
}

// Waits for the tray to slide in.
Vec2 dishOfTray(Player& player) {
  player.wait(0.75F);
  const auto tray = player.find(toolPicture("spz"));
  return tray ? tray->at(0.67F, 0.7F) : player.window(0.2F, 0.25F);
}

void tryOnce(Player& player, const Chore& chore, int slot) {
  // Dirt with this one picture is dragged to the dish by itself, without the tool, and that ends
  // the attempt.
  if (const auto sleeper =
          player.find(dirtOf(chore).where([](const Seen& seen) { return seen.image.ends_with("czzl_3.png"); }))) {
    player.down(*sleeper);
    player.slide(dishOfTray(player));
    return player.up();
  }

  const Vec2 finger = slotOnShelf(player, slot);
  player.down(finger);
  const auto tool = player.find(toolPicture(std::string("gj_") + chore.inHand));
  const auto dirt = player.find(dirtOf(chore));
  // The tool must have come to the finger, closer than half its own height: within 40 for a tool
  // 80 high. If not, this attempt only lets go, and the caller tries again.
  if (tool && dirt && distance(tool->centre(), finger) < tool->size.height / 2) {
    // The offset from finger to tip, taken off so that the tip and not the finger meets the dirt.
    // With the finger at (100, 50) and the tip at (120, 90) it is (20, 40), and dirt at (300, 200)
    // sends the finger to (280, 160).
    const Vec2 reach = tool->at(chore.tip.x, chore.tip.y) - finger;
    player.slide(dirt->centre() - reach);
    // The finger is still down, so dirt and dish are reached in one gesture.
    if (chore.carriesToTray) player.slide(dishOfTray(player) - reach);
  }
  player.wait(0.3F);
  player.up();
  player.wait(0.4F);
}

void playCleaning(Player& player) {
  const Query board = ofClass("AccountLayer");
  // A child may have ended the cleaning already, by the next button or the skip.
  if (!player.sees(board)) {
    cleanTable(player);
    player.tapUntil("ui/ui_next_1.png", player.seen(ofClass("WarningPopLayer")));
    player.tap(picture("ui/ui_ok_1.png").inside(ofClass("WarningPopLayer")));
  }
  // The board goes on, or after a cleaning left undone has only the retry and the way home.
  const Query next = picture("ui/ui_next.png").inside(board);
  const Query retry = picture("ui/ui_retry.png").inside(board);
  player.waitUntil([&] { return player.sees(next) || player.sees(retry); }, "the board's way on");
  player.leaveBy(player.sees(next) ? next : retry);
}

// With no dirt left the question below no longer matches, which leaves the box to the tap on OK in
// playCleaning.
bool isAnyDirtLeft() {
  return std::ranges::any_of(kChores, [](const Chore& chore) { return !look(dirtOf(chore)).empty(); });
}

const ScreenTable screens{{.name = "CleanDirtyScene",
                           .open =
                               [](int goods) {
                                 orderAtCleaning(goods);
                                 return CleanDirtyScene::scene();
                               },
                           .play = playCleaning}};

// Whether all is clean, asked by the next button while it is not: the autoplayer cleans on.
const InterruptionTable questions{
    {picture("ui/ui_jbuz_7.png").inside(ofClass("WarningPopLayer")).where([](const Seen&) { return isAnyDirtLeft(); }),
     [](Player& player) { player.tap(picture("ui/ui_gb_3.png").inside(ofClass("WarningPopLayer"))); }}};

}  // namespace

void cleanWithTool(Player& player, int slot) {
  const Chore& chore = choreAt(player, slot);
  player.repeatUntil(
      player.gone(dirtOf(chore)), [&] { tryOnce(player, chore, slot); }, "the dirt to go");
}

void cleanTable(Player& player) {
  for (int slot = 0; slot < CleanDirtyScene::kToolCount; ++slot) cleanWithTool(player, slot);
}

}  // namespace sweetshop::drive
