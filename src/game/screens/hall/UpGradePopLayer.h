#pragma once

#include <vector>

#include "engine/Engine.h"

namespace sweetshop {

// The dialog that announces the hall's new level and the goods that it brings. Its opener binds the button.
class UpGradePopLayer : public Layer {
 public:
  static UpGradePopLayer* create() { return make<UpGradePopLayer>(); }

  UpGradePopLayer();

  // Stamps the pictures onto the board one after another, in a row.
  void FoodsUnlock(const std::vector<Sprite*>& goods);

  Button* getCancleButton() const { return cancleButton_; }

 private:
  Ref<Sprite> board_;
  Ref<Button> cancleButton_;
};

}  // namespace sweetshop
