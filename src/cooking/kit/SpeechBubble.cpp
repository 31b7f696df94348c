#include "cooking/kit/SpeechBubble.h"

#include "cooking/kit/TextBox.h"

namespace sweetshop {
namespace {

constexpr Size kLargeBox{200, 60};
constexpr Size kSmallBox{100, 45};
constexpr LabelStyle kTextStyle{.size = 15, .color = {56, 56, 56}, .box = {185, 50}};

constexpr float kEntryWait = 0.4F;
constexpr float kFadeSeconds = 0.1F;

}  // namespace

SpeechBubble::SpeechBubble() {
  Layer::setSize(kLargeBox);
  box_ = place(this, TextBox::create(kLargeBox, kTextStyle), {.at = kCentre, .opacity = 0});
}

void SpeechBubble::showAt(Node* parent, int z, Vec2 start) {
  place(parent, this, {.points = start, .z = z, .visible = false});
  run(after(kEntryWait, [this] { addCharacter(); }));
}

void SpeechBubble::slideTo(float seconds, Vec2 place) {
  setVisible(true);
  run(moveTo(seconds, place));
}

void SpeechBubble::talk(MessageType type, std::string_view key, float delay) {
  box_->stopAllActions();
  box_->setOpacity(0);
  box_->setSize(type == MessageType::kSmall ? kSmallBox : kLargeBox);
  box_->setKey(key);
  run(after(delay, [this] { messageBoxFadeIn(); }));
}

void SpeechBubble::messageBoxFadeIn() {
  box_->stopAllActions();
  box_->run(fadeTo(kFadeSeconds, kOpaque));
}

void SpeechBubble::messageBoxFadeOut() {
  box_->stopAllActions();
  box_->run(fadeTo(kFadeSeconds, 0));
}

}  // namespace sweetshop
