/*
 * Runs a prize draw in which the winning box is fixed before the player taps. Tapping a box swaps
 * the menu of boxes for a single picture that moves to the middle and opens; after a delay
 * `reveal` shows the outcome and, on a win, awards the prize held by the shared service. Done
 * works only at the end of that sequence, and `won_`, set by the tap, decides how many scenes it
 * pops.
 */
#include "minigames/shell/panels/MiniGameBoxScene.h"

#include <algorithm>

#include "kit/Navigation.h"
#include "minigames/shell/CommonParts.h"
#include "minigames/shell/MiniGameSharedService.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {
namespace {

using namespace shell;

constexpr auto kBoard = "boxBar.png";
constexpr auto kTitle = "choose.png";
constexpr auto kClosedBox = "xz1.png";
constexpr auto kWon = "congrat.png";
constexpr auto kLost = "sorry.png";
constexpr ButtonPictures kDoneButton{"done1.png", "done2.png"};

constexpr int kMostBoxes = 3;
constexpr float kBoxScale = 0.5F;
constexpr float kRevealSeconds = 2;

// Across the board, as a fraction of it.
float boxPlace(int index, int count) {
  // Two boxes stand further apart than the even spacing below would put them, which is a third and
  // two thirds. One box gets 0.5, and three get 0.25, 0.5 and 0.75.
  if (count == 2) return index == 0 ? 0.3F : 0.7F;
  return static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

// The lid comes off in three pictures; a prize shines out in two more.
ActionPtr opening(bool won) {
  std::vector<std::string> pictures;
  for (int number = 1; number <= (won ? 5 : 3); ++number) {
    pictures.push_back(MiniGameUtil::getUICommonPath(format("xz%d.png", number)));
  }
  return animate(pictures, 0.1F);
}

}  // namespace

// `doneMenu_` is placed on `board_`, so `board_` must stay declared before it in the class:
// members are initialised in the order of declaration.
MiniGameBoxScene::MiniGameBoxScene(int boxes) : board_(showBoard(kBoard)), doneMenu_(place(board_, Menu::create())) {
  dim();
  placePicture(board_, kTitle, {.at = {0.5F, 0.84F}});
  place(doneMenu_, createButton(kDoneButton, [this] { DoneProcess(); }), {.points = board_->at(0.5F, 0.18F)});
  doneMenu_->setVisible(false);
  doneMenu_->setEnabled(false);
  // A count of 0 becomes 1 and 5 becomes 3. A single box always wins, as its index 0 is the only
  // one that can be drawn.
  addBoxes(std::clamp(boxes, 1, kMostBoxes));
}

void MiniGameBoxScene::addBoxes(int count) {
  const int winner = createRandomInt(0, count - 1);
  boxMenu_ = place(board_, Menu::create());
  for (int index = 0; index < count; ++index) {
    MenuItem* box = place(boxMenu_, createButton({kClosedBox, kClosedBox}, {}),
                          {.points = board_->at(boxPlace(index, count), 0.3F), .scale = kBoxScale});
    // The handler needs the box itself, so it can be set only once the button exists.
    box->onTap([this, box, won = index == winner] { OpenBox(box, won); });
  }
}

// `chosen` belongs to the menu that is discarded here, so its position is read first. With the
// menu gone, no second box can be opened.
void MiniGameBoxScene::OpenBox(const Node* chosen, bool won) {
  won_ = won;
  openedBox_ = placePicture(board_, kClosedBox, {.points = chosen->position(), .scale = kBoxScale});
  discard(boxMenu_);

  const Vec2 middle{board_->x(), 0.35F * kMiniGameSizeDevice.height};
  openedBox_->run(sequence(spawn(moveTo(0.5F, middle), scaleTo(0.5F, 0.85F)), opening(won)));
  // The waits add up: the outcome starts to show 1 second after the tap, and Done starts to work 2
  // seconds later, when its fade-in is due to end.
  run(sequence(after(1, [this] { reveal(); }), after(kRevealSeconds, [this] { doneMenu_->setEnabled(true); })));
}

void MiniGameBoxScene::reveal() {
  doneMenu_->setVisible(true);
  doneMenu_->setOpacity(0);
  doneMenu_->run(fadeIn(kRevealSeconds));
  placePicture(board_, won_ ? kWon : kLost, {.at = {0.5F, 0.72F}, .z = 1, .opacity = 0})->run(fadeIn(kRevealSeconds));
  openedBox_->run(fadeOut(1));
  if (won_) awardProp();
}

// The prize is given when the box is revealed, not when Done is tapped. Without a prize at stake a
// win still shows as one, and an empty picture or key name skips just its own half.
void MiniGameBoxScene::awardProp() {
  const MiniGamePropInfo* prop = miniGameService().prop();
  if (!prop) return;
  if (!prop->picName.empty()) {
    place(board_, prop->picName, {.at = kCentre, .z = 2, .scale = 0.05F, .opacity = 0})
        ->run(spawn(fadeIn(kRevealSeconds), scaleTo(kRevealSeconds, 1)));
  }
  if (!prop->keyName.empty()) miniGameService().setBoolForKey(prop->keyName, true);
}

void MiniGameBoxScene::DoneProcess() {
  leave(this, [this] {
    stage().pop();
    if (won_) stage().pop();
  });
}

}  // namespace sweetshop
