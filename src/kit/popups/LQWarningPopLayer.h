#pragma once

#include "engine/Engine.h"

namespace sweetshop::lq {

// A plain panel with a close button, an OK button and room for one picture. Its owner wires the buttons.
class LQWarningPopLayer : public Layer {
 public:
  static LQWarningPopLayer* create() { return make<LQWarningPopLayer>(); }
  bool init() override;

  Button* getCancleButton() const { return cancelButton_; }
  Button* getOKButton() const { return okButton_; }

  // Replaces the one before.
  void setContentNode(Node* node);

 private:
  Sprite* panel_ = nullptr;
  Button* cancelButton_ = nullptr;
  Button* okButton_ = nullptr;
};

}  // namespace sweetshop::lq
