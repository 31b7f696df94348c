/*
 * Moves a bubble about its parent and changes what it says. showAt attaches it hidden, and after a
 * wait the subclass's addCharacter calls slideTo, which makes it visible. Waits and slides run on
 * the bubble, fades on the box, so stopping a fade leaves a slide alone.
 */
#include "cooking/kit/SpeechBubble.h"

#include "cooking/kit/TextBox.h"

namespace sweetshop {
namespace {

constexpr Size kLargeBox{200, 60};
constexpr Size kSmallBox{100, 45};
constexpr LabelStyle kTextStyle{.size = 15, .color = {56, 56, 56}, .box = {185, 50}};

constexpr float kEntryWait = 0.4F;
constexpr float kFadeSeconds = 0.1F;

constexpr auto kBarista = "ui_bady_1.png";
const std::vector<std::string> kBaristaTalking{"ui_bady_2.png", "ui_bady_1.png", "ui_bady_3.png"};
constexpr float kTalkingFrameSeconds = 0.2F;
constexpr int kTalkingTimes = 2;
// Its hands rest on the box's outline, at the left of the large box.
constexpr Vec2 kBaristaPlace{0.25F, 1};
constexpr float kRimDepth = 2;

}  // namespace

SpeechBubble::SpeechBubble() {
  // The bubble keeps this size when talk shrinks the box, so slide targets worked out from its
  // height do not shift.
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
  // A fade still running would raise the opacity again after the next line and show the text
  // changing.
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

void CoffeeCharacterSprite::talkAnimate() {
  if (!character_) {
    character_ =
        place(this, kBarista, {.at = kBaristaPlace, .points = {0, -kRimDepth}, .anchor = kBottomCentre, .z = 1});
  }
  character_->stopAllActions();
  // Two rounds of three frames at 0.2 seconds last 1.2 seconds. Stopping first keeps a repeated
  // call from running two animations at once.
  character_->run(repeat(kTalkingTimes, animate(kBaristaTalking, kTalkingFrameSeconds)));
}

}  // namespace sweetshop
