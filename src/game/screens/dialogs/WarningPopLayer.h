#pragma once

#include "game/screens/dialogs/MessageDialog.h"

namespace sweetshop {

// The game's message box. It starts with only its OK button showing; the opener adds one message.
//
//   if (auto* warning = dialog_.open(parent(), WarningPopLayer::create())) {
//     warning->novideo();
//     warning->onEitherButton([this] { closeDialog(); });
//   }
class WarningPopLayer : public MessageDialog {
 public:
  static WarningPopLayer* create() { return make<WarningPopLayer>(); }
  WarningPopLayer();

  // Watch a video for coins?
  void setPictureGet2();
  // A video paid in full, or its smaller reward. The last chooses by how the video ended.
  void setVideoTitle();
  void setVideoTitle2();
  void setVideoReward(int videoType) { videoType == 1 ? setVideoTitle() : setVideoTitle2(); }
  void setPictureNotEnough();
  // No video is ready.
  void setPictureVideo();

  // These also show the OK button.
  void novideo();
  void skipNow();
  void skipTools();
  void passAllTools();
  void tips();

  // OK takes no further press.
  void setOkbtn() { getOKButton()->setTouchEnabled(false); }

 private:
  void ask(std::string_view message, float height);
};

}  // namespace sweetshop
