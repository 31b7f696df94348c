/*
 * Builds the dialogs from a shared board. The base constructor places the board with its title and
 * lets it grow in; the derived ones then add their text and buttons to it, so that these scale
 * along. A button either dismisses its dialog or runs the callback it was given.
 */
#include "desktop/ui/Dialogs.h"

#include "kit/KrLanguages.h"

namespace sweetshop::desktop {
namespace {

constexpr auto kBoard = "desktop/board.png";
constexpr auto kWavingCake = "desktop/goodbye.png";
constexpr auto kWavingHand = "desktop/goodbye_hand.png";
constexpr auto kOkButton = "desktop/ok";
constexpr auto kStayButton = "desktop/stay";
constexpr auto kLeaveButton = "desktop/leave";

constexpr Outline kLoud{kCocoa, 3.5F};

}  // namespace

Dialog::Dialog(const std::string& title) : board_(place(this, kBoard, {.at = kCentre, .scale = 0.7F})) {
  place(board_, Label::create(title, {.size = 20, .outline = kLoud, .box = {196, 28}}),
        {.at = kTopCentre, .points = {0, -23}});
  // The board starts at 0.7 of its size, and the easing overshoots full size a little before it
  // settles.
  board_->run(easeBackOut(scaleTo(0.25F, 1)));
}

// x is a fraction of the board's width, so 0.28 and 0.72 lie equally far from the middle.
void Dialog::addButton(const std::string& picture, const char* textKey, float x, Callback onTap) {
  Button* button = placeButton(board_, picture, {board_->width() * x, 22}, std::move(onTap));
  // Right of the sign that the picture bears.
  place(button, Label::create(localized(textKey), {.size = 18, .outline = kLoud, .box = {66, 26}}),
        {.at = kCentre, .points = {14, 0}});
}

MessageDialog::MessageDialog(const std::string& title, const std::string& text) : Dialog(title) {
  place(board(), Label::create(text, {.size = 17, .color = kCocoa, .box = {220, 140}}), {.at = kCentre});
  addButton(kOkButton, "desktop_ok", 0.5F, [this] { dismiss(); });
}

ExitDialog::ExitDialog(Callback leave) : Dialog(localized("desktop_leave_title")) {
  Sprite* cake = place(board(), kWavingCake, {.at = kCentre, .points = {0, 16}});
  // The hand lies behind the cake and turns about a point near one end of its picture. It starts
  // at 30 degrees, where each swing to 62 and back also ends, so the loop has no jump.
  place(cake, kWavingHand, {.at = {0.72F, 0.24F}, .anchor = Vec2{0.5F, 0.1F}, .z = -1, .rotation = 30})
      ->run(forever(sequence(easeSineInOut(rotateTo(0.3F, 62)), easeSineInOut(rotateTo(0.3F, 30)))));
  place(board(), Label::create(localized("desktop_leave_text"), {.size = 15, .color = kCocoa, .box = {224, 24}}),
        {.at = kBottomCentre, .points = {0, 70}});
  // This button does not dismiss the dialog; it just runs the callback.
  addButton(kLeaveButton, "desktop_leave", 0.28F, std::move(leave));
  addButton(kStayButton, "desktop_stay", 0.72F, [this] { dismiss(); });
}

}  // namespace sweetshop::desktop
