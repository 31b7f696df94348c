#pragma once

#include "game/screens/dialogs/MessageDialog.h"

// The plainer relatives of WarningPopLayer.
namespace sweetshop {

// Too few coins or diamonds.
class WarningNotEnoughLayer : public MessageDialog {
 public:
  static WarningNotEnoughLayer* create() { return make<WarningNotEnoughLayer>(); }
  WarningNotEnoughLayer();

  void setTitle(std::string_view picture) { addPicture(picture, 0.6F); }
};

// A tip before the cleaning. All of its buttons start hidden.
class ShowTipPoplayer : public MessageDialog {
 public:
  static ShowTipPoplayer* create() { return make<ShowTipPoplayer>(); }
  ShowTipPoplayer();

  void tips();
};

// Skip this step?
class SkipLayer : public MessageDialog {
 public:
  static SkipLayer* create() { return make<SkipLayer>(); }
  SkipLayer();

  void setTitle(std::string_view /*text*/) {}
  void setPicture(std::string_view key) { addText(key, kWhite, 0.55F); }
};

}  // namespace sweetshop
