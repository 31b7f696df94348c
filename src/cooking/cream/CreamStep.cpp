/*
 * Passes a step's hints and praise to a guide character that is made at first use and then kept in
 * the order, so successive scenes share it. greet shows the guide on this scene's layer before it
 * speaks, finish adds the stars and offers the next item, and afterTheGuide builds a way out that
 * dismisses the guide.
 */
#include "cooking/cream/CreamStep.h"

#include "game/state/GameSharedService.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

CreamCharacterSprite* guide() {
  if (!order().creamCharacter) order().creamCharacter = CreamCharacterSprite::create();
  return order().creamCharacter;
}

}  // namespace

// A step that is sliding out runs on, but by then the guide belongs to the next one.
void CreamStep::talk(SpeechBubble::MessageType type, std::string_view key, float delay) {
  if (!isLeaving(this)) guide()->talk(type, key, delay);
}

void CreamStep::hideHint() {
  if (!isLeaving(this)) guide()->messageBoxFadeOut();
}

void CreamStep::greet(std::string_view key) {
  if (!isLeaving(this)) guide()->show(bottomLayer());
  talk(SpeechBubble::MessageType::kLarge, key, 1);
}

void CreamStep::finish(std::string_view praise) {
  talk(SpeechBubble::MessageType::kSmall, praise);
  showerWithStars(bottomLayer());
  showNextItem();
}

// The press hides the bubble and sends the guide off; goOn plays the sound itself just before it
// makes the scene, so the plan's own sound is left empty.
WayOut CreamStep::afterTheGuide(Scene* (*scene)(), float slideSeconds) {
  const auto goOn = [scene] {
    playSubButtonSound();
    return scene();
  };
  const auto sendAway = [] {
    guide()->messageBoxFadeOut();
    guide()->characterBack();
  };
  return {.scene = goOn, .wait = 0.5F, .slideSeconds = slideSeconds, .sound = {}, .onPress = sendAway};
}

void showerWithStars(Node* layer) { placeParticles(layer, "particles/done4.plist", {.at = kCentre, .z = 100}); }

}  // namespace sweetshop
