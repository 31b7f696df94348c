#pragma once

#include "coloring/Looks.h"

namespace sweetshop {

// The drawing scene's six buttons. Of pen, stamp and eraser, the tool in use stays lit.
class DrawTopBar : public Layer {
 public:
  enum class SelectedButtonType { kPen, kStamp, kEraser };

  static DrawTopBar* create(float width, float height) { return make<DrawTopBar>(Size{width, height}); }

  explicit DrawTopBar(Size size);

  // Blank and disabled.
  Button* getBackButton() const { return back_; }
  Button* getPenButton() const { return pen_; }
  Button* getStampButton() const { return stamp_; }
  Button* getEraserButton() const { return eraser_; }
  Button* getBackgroundButton() const { return background_; }
  Button* getSaveButton() const { return save_; }

  void setSelectedButtonType(SelectedButtonType type);
  void reloadPenButton(const Layers& icon);
  void reloadStampButton(int stamp);

 private:
  Button* addButton(float fromCentre, std::string_view plate, ControlState litState, std::string_view litPlate);

  Ref<Button> back_;
  Ref<Button> pen_;
  Ref<Button> stamp_;
  Ref<Button> eraser_;
  Ref<Button> background_;
  Ref<Button> save_;
};

}  // namespace sweetshop
