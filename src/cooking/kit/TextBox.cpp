/*
 * Passes size and opacity changes on to the label, so the text stays centred and fades with its
 * box.
 */
#include "cooking/kit/TextBox.h"

#include "kit/KrLanguages.h"

namespace sweetshop {
namespace {

constexpr auto kBox = "uiall/uiall_dhk.png";

}  // namespace

TextBox::TextBox(Size size, const LabelStyle& style) : NineSlice(std::string_view(kBox)) {
  // The base version is named because this class's own setSize moves label_, which does not exist
  // yet.
  NineSlice::setSize(size);
  label_ = place(this, Label::create("", style), {.at = kCentre});
}

void TextBox::setKey(std::string_view key) { label_->setText(localized(key)); }

void TextBox::setSize(Size size) {
  NineSlice::setSize(size);
  label_->setPosition(size.centre());
}

void TextBox::setOpacity(int opacity) {
  NineSlice::setOpacity(opacity);
  label_->setOpacity(opacity);
}

}  // namespace sweetshop
