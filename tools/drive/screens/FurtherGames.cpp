/*
 * Plays five mini games by the pictures in sight, without asking the games for their state.
 * Sorting and fishing make one move per call, while finding differences and whacking go once
 * through what they find. Card memory makes two passes, one to learn the faces and one to turn the
 * pairs that it learnt.
 */
#include <algorithm>

#include "drive/MiniGames.h"
#include "minigames/finddiff/MiniGameFindDiffScene.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/memory/MiniGameCardMemoryLayer.h"
#include "minigames/sorting/MiniGameSortingScene.h"
#include "minigames/whackboo/MiniGameWhackBooLayer.h"

// The games that no screen opens.
namespace sweetshop::drive {
namespace {

// Turns the cards two by two, and remembers what it has seen. A child may have left one turned, and the time may run
// out on the way.
void playCardMemory(Player& player) {
  const auto turn = [&](Vec2 card) {
    player.tap(card);
    player.wait(0.7F);
    const auto face =
        player.find(picture("*/CardMemory/*").where([card](const Seen& it) { return it.box.contains(card); }));
    return face ? face->image : std::string();
  };
  const std::vector<Seen> cards = player.findAll("*/CardMemory/p19.png");
  std::map<std::string, std::vector<Vec2>> places;
  // Cards are taken in twos, and an odd one at the end is left out. Adding to the index, rather
  // than taking 1 from the unsigned size, keeps the test right for an empty list.
  for (size_t index = 0; index + 1 < cards.size() && !isMiniGameOver(player); index += 2) {
    const std::string first = turn(cards[index].centre());
    const std::string second = turn(cards[index + 1].centre());
    player.wait(1.1F);
    if (first == second) continue;
    places[first].push_back(cards[index].centre());
    places[second].push_back(cards[index + 1].centre());
  }
  // For cards A, B, B, A the first pass notes A at the first and last place and B at the two
  // between; here each two are turned together.
  for (const auto& [face, pair] : places) {
    if (isMiniGameOver(player)) return;
    for (const Vec2 card : pair) turn(card);
    player.wait(0.5F);
  }
}

void playFindDiff(Player& player) {
  const std::vector<Seen> pictures = player.findAll("*/FindDifferences/a*.png");
  for (const Seen& each : pictures) {
    // Only a picture whose image occurs once is tapped: of a1, a1 and a2 that is a2.
    if (std::ranges::count(pictures, each.image, &Seen::image) == 1) player.tap(each);
  }
  player.wait(1.3F);
}

void playSorting(Player& player) {
  const Vec2 front = player.waitFor("*/Sorting/kuang.png").centre();
  const Seen item =
      player.waitFor(picture("*/Sorting/d*.png").where([&](const Seen& it) { return it.box.contains(front); }));
  const Seen label = player.waitFor(picture(item.image).inside("*/Sorting/xiangzi.png"));
  // The label gives only the x, so the drag runs level: from (240, 100) with a label at (400, 300)
  // it ends at (400, 100).
  player.drag(front, Vec2{label.centre().x, front.y}, 0.2F);
  player.wait(0.5F);
}

void playFishing(Player& player) {
  player.tap(player.window(0.5F, 0.3F));
  player.wait(0.7F);
}

void playWhackBoo(Player& player) {
  for (const Seen& item : player.findAll(picture("*/WhackBoo/coins*.png") | "*/WhackBoo/time.png")) player.tap(item);
  player.wait(0.4F);
}

const ScreenTable screens{
    miniGame("MiniGameCardMemoryLayer", {}, MiniGameCardMemoryLayer::scene, playCardMemory),
    miniGame("MiniGameFindDiffScene", {}, MiniGameFindDiffScene::scene, playFindDiff),
    miniGame("MiniGameSortingScene", {}, MiniGameSortingScene::scene, playSorting),
    miniGame("MiniGameFishingScene", {}, MiniGameFishingScene::scene, playFishing),
    miniGame("MiniGameWhackBooLayer", {}, MiniGameWhackBooLayer::scene, playWhackBoo),
};

}  // namespace
}  // namespace sweetshop::drive
