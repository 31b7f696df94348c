#pragma once

#include "game/screens/dialogs/Dialog.h"

namespace sweetshop {

// What the message boxes share: an OK button, a hidden cancel button, and a title, a text or a picture.
class MessageDialog : public Dialog {
 public:
  Button* getOKButton() const { return okButton_; }
  // Null on a dialog that makes no offers.
  Button* getUnlockButton() const { return unlockButton_; }
  Button* getIncreaseCoinsButton() const { return increaseCoinsButton_; }

  // Shows the cancel button beside OK and binds both. The second form gives both the same meaning.
  void offerChoice(Callback onCancel, Callback onOk);
  void onEitherButton(const Callback& onTap) { offerChoice(onTap, onTap); }

  // As it is given, on a ribbon that takes the header's place.
  void setTitle(std::string_view text);
  // The language table's text for the key, or the key itself.
  void setPicture(std::string_view key);

 protected:
  MessageDialog(std::string_view board, const ButtonLook& cancel, Vec2 cancelAt, int buttonPriority = kButtonPriority);

  // The unlock and get-more buttons, hidden.
  void addOfferButtons();
  void addHeader();
  void addPicture(std::string_view picture, float height);
  void addText(std::string_view key, Color color, float height);

 private:
  Sprite* header_ = nullptr;
  Button* okButton_ = nullptr;
  Button* unlockButton_ = nullptr;
  Button* increaseCoinsButton_ = nullptr;
};

// The messages that more than one dialog shows.
inline constexpr auto kSkipStepMessage = "ui/ui_jbuz_10.png";
inline constexpr auto kTooFewCoinsMessage = "ui/ui_jbbzz.png";
inline constexpr auto kCleaningTipMessage = "ui/ui_tcwz_3.png";

}  // namespace sweetshop
