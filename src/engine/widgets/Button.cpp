/*
 * Shows one picture per control state and keeps the pictures as large as the button. Changing a
 * background or the size ends in fitBackgrounds, while a press, selection or enabling leads to
 * onStateChanged, which picks the picture to show.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1F;

}  // namespace

Button::Button(ButtonSpec spec) : zooms_(spec.zoom) {
  // Set before the backgrounds, because the normal picture gives its size only to a button that
  // has none.
  if (spec.size) Node::setSize(*spec.size);
  setBackground(ControlState::kNormal, spec.normal);
  setBackground(ControlState::kPressed, spec.pressed);
  setBackground(ControlState::kDisabled, spec.disabled);
  setTouchPriority(spec.priority);
  onTap(std::move(spec.onTap));
}

NineSlice* Button::background(ControlState state) const { return static_cast<NineSlice*>(backgrounds_.of(state)); }

NineSlice* Button::setBackground(ControlState state, NineSlice* background) {
  backgrounds_.set(state, background);
  if (background && state == ControlState::kNormal && size() == Size{}) Node::setSize(background->size());
  fitBackgrounds();
  return background;
}

NineSlice* Button::setBackground(ControlState state, std::string_view picture) {
  return setBackground(state, picture.empty() ? nullptr : NineSlice::create(picture));
}

void Button::setSelected(bool selected) {
  selected_ = selected;
  onStateChanged();
}

void Button::setSize(Size size) {
  Node::setSize(size);
  fitBackgrounds();
}

void Button::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  backgrounds_.forEach([opacity](Node& background) { background.setOpacity(opacity); });
}

void Button::setColor(Color color) {
  Node::setColor(color);
  backgrounds_.forEach([color](Node& background) { background.setColor(color); });
}

void Button::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!zooms_ || !isPressed()) return Node::visit(renderer, parentToWorld);
  // Scaling about the origin would also move the button, so the shift brings its centre back: a
  // centre at 100 goes to 110, and the shift of -10 returns it to 100.
  const Vec2 shift = boundingBox().centre() * (1 - kPressedZoom);
  Node::visit(renderer, parentToWorld * Affine{.a = kPressedZoom, .d = kPressedZoom, .tx = shift.x, .ty = shift.y});
}

void Button::onStateChanged() {
  if (!isEnabled()) {
    backgrounds_.show(ControlState::kDisabled);
  } else if (isPressed() && background(ControlState::kPressed)) {
    // Reached only with a pressed picture. Without one, a pressed button keeps its selected or
    // normal look.
    backgrounds_.show(ControlState::kPressed);
  } else {
    backgrounds_.show(selected_ ? ControlState::kSelected : ControlState::kNormal);
  }
}

void Button::fitBackgrounds() {
  // Without a size yet, fitting would shrink the pictures to nothing.
  if (size() == Size{}) return;
  backgrounds_.forEach([this](Node& background) {
    background.setSize(size());
    background.setAnchor(kCentre);
    background.setPosition(size().centre());
  });
}

}  // namespace engine
