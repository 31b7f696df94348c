/*
 * Shows a message sprite and two speaking characters by themselves, all with the same sample text.
 */
#include "cooking/kit/LQMessageSprite.h"
#include "cooking/kit/SpeechBubble.h"
#include "drive/Screens.h"

namespace sweetshop::drive {
namespace {

// Shows the bubble before it talks, and returns it so that a caller can go on, as the coffee
// character does with talkAnimate.
template <class Bubble>
Bubble* addSpeechBubble(Node* layer) {
  Bubble* bubble = Bubble::create();
  bubble->show(layer);
  bubble->talk(SpeechBubble::MessageType::kLarge, "tilt_milk");
  return bubble;
}

const WidgetTable widgets{
    {"LQMessageSprite",
     [](Node* layer) { place(layer, LQMessageSprite::spriteWithText("tilt_milk"), {.at = kCentre}); }},
    {"CoffeeCharacterSprite", [](Node* layer) { addSpeechBubble<CoffeeCharacterSprite>(layer)->talkAnimate(); }},
    {"CreamCharacterSprite", addSpeechBubble<CreamCharacterSprite>},
};

}  // namespace
}  // namespace sweetshop::drive
