#pragma once

#include "cooking/kit/SpeechBubble.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

// A gesture step of the ice-cream cup. Its hints come from the guide that travels with the order, and it ends in
// praise and a shower of stars.
class CreamStep : public StepScene {
 public:
  using StepScene::StepScene;

  void hideHint() override;

 protected:
  // The guide slides in, and says the step's first hint a second from now.
  void greet(std::string_view key);
  void say(std::string_view key) { talk(SpeechBubble::MessageType::kLarge, key); }
  void finish(std::string_view praise = "Good Job");

  // The way on that first lets the guide slide out.
  static WayOut afterTheGuide(Scene* (*scene)(), float slideSeconds);

 private:
  void talk(SpeechBubble::MessageType type, std::string_view key, float delay = 0);
};

// In the middle of the layer, over everything.
void showerWithStars(Node* layer);

}  // namespace sweetshop
