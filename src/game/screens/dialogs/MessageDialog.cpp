/*
 * Supplies the buttons and content pieces from which the concrete message boxes build themselves.
 * The constructor makes OK visible and cancel hidden, without a handler on either; offerChoice
 * shows cancel and binds both. Title, text and pictures are added to the board by separate calls
 * at the same depth, and only the header is ever taken away again, so content added twice stays
 * twice.
 */
#include "game/screens/dialogs/MessageDialog.h"

#include "kit/KrLanguages.h"

namespace sweetshop {
namespace {

constexpr ButtonLook kOk{"ui/ui_ok_1.png", "ui/ui_ok_2.png"};
constexpr ButtonLook kUnlock{"ui/ui_js_1.png", "ui/ui_js_2.png"};
constexpr ButtonLook kGetMore{"ui/ui_getmore_1.png", "ui/ui_getmore_2.png"};
constexpr auto kHeader = "ui/ui_tips.png";
constexpr auto kTitleRibbon = "ui/ui_ctt.png";

constexpr Color kTextColor{111, 43, 43};
constexpr int kContentDepth = 100;

}  // namespace

MessageDialog::MessageDialog(std::string_view board, const ButtonLook& cancel, Vec2 cancelAt, int buttonPriority)
    : Dialog(board, buttonPriority) {
  cancelButton_ = addButton(cancel, {.at = cancelAt, .visible = false});
  okButton_ = addButton(kOk, {.at = {0.5F, 0.2F}});
}

// Until a derived class calls this, both pointers stay null. The two buttons stand at OK's height,
// on either side of it.
void MessageDialog::addOfferButtons() {
  unlockButton_ = addButton(kUnlock, {.at = {0.3F, 0.2F}, .visible = false});
  increaseCoinsButton_ = addButton(kGetMore, {.at = {0.7F, 0.2F}, .visible = false});
}

// The callbacks come by value and are moved on, so onEitherButton can pass one callback twice and
// each button owns a copy.
void MessageDialog::offerChoice(Callback onCancel, Callback onOk) {
  cancelButton_->setVisible(true);
  cancelButton_->onTap(std::move(onCancel));
  okButton_->onTap(std::move(onOk));
}

void MessageDialog::setTitle(std::string_view text) {
  // The ribbon lies almost where the header does, at 0.92 against 0.9, so the header has to go
  // first. header_ is null where addHeader was never called.
  discard(header_);
  Sprite* ribbon = place(board_, kTitleRibbon, {.at = {0.5F, 0.92F}, .z = kContentDepth});
  place(ribbon, Label::create(text, {.size = 20}), {.at = kCentre, .z = 1});
}

void MessageDialog::setPicture(std::string_view key) { addText(key, kTextColor, 0.75F); }

void MessageDialog::addHeader() { header_ = place(board_, kHeader, {.at = {0.5F, 0.9F}, .z = kContentDepth}); }

void MessageDialog::addPicture(std::string_view picture, float height) {
  place(board_, picture, {.at = {0.5F, height}, .z = kContentDepth});
}

void MessageDialog::addText(std::string_view key, Color color, float height) {
  // The text wraps in a box 200 wide. Box, alignment and anchor all take the top left corner, so
  // height is where the first line starts, and longer texts grow downwards.
  place(board_, Label::create(localized(key), {.size = 18, .color = color, .box = {200, 250}, .align = kTopLeft}),
        {.at = {0.2F, height}, .anchor = kTopLeft, .z = kContentDepth});
}

}  // namespace sweetshop
