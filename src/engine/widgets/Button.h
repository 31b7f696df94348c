#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/NineSlice.h"
#include "engine/widgets/StatePictures.h"

namespace engine {

// What a button is made of. Name only what matters, in this order.
//
//   place(panel, Button::create({.normal = kOk, .priority = -128, .onTap = [this] { close(); }}), {.at = kCentre});
struct ButtonSpec {
  std::string_view normal;
  std::string_view pressed;
  std::string_view disabled;
  std::optional<Size> size;  // Or else that of the normal picture.
  int priority = kControlPriority;
  bool zoom = true;
  Callback onTap;
};

// A control with a background for each state, stretched to its size.
class Button : public Control {
 public:
  static Button* create(ButtonSpec spec = {}) { return make<Button>(std::move(spec)); }

  explicit Button(ButtonSpec spec = {});

  void onTap(Callback callback) { on(ControlEvent::kUpInside, std::move(callback)); }

  // Null for a state that has none of its own.
  NineSlice* background(ControlState state = ControlState::kNormal) const;
  // A button that has no size yet takes that of its normal background. Both return the background.
  NineSlice* setBackground(ControlState state, NineSlice* background);
  NineSlice* setBackground(ControlState state, std::string_view picture);

  bool isSelected() const { return selected_; }
  void setSelected(bool selected);

  // Whether it is drawn a little larger while pressed. Its scale is left alone.
  void setZoomsOnPress(bool zooms) { zooms_ = zooms; }

  void setSize(Size size) override;
  void setOpacity(int opacity) override;
  void setColor(Color color) override;
  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 protected:
  void onStateChanged() override;

 private:
  void fitBackgrounds();

  StatePictures backgrounds_{*this};
  bool selected_ = false;
  bool zooms_;
};

}  // namespace engine
