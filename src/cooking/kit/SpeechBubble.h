#pragma once

#include "engine/Engine.h"

namespace sweetshop {

class TextBox;

// A guide that travels with an order from step to step: it slides in from the left, and its text fades in and out.
class SpeechBubble : public Layer {
 public:
  enum class MessageType {
    kSmall = 1,  // For a word of praise.
    kLarge = 2,
  };

  SpeechBubble();

  // Moves into `parent`, hidden beyond its left edge, and slides in a moment later.
  void show(Node* parent) { showAt(parent, kDepth, parkingPlace()); }
  // Hides what it said, and after the delay shows the text of that language key.
  void talk(MessageType type, std::string_view key, float delay = 0);
  void messageBoxFadeIn();
  void messageBoxFadeOut();

 protected:
  void showAt(Node* parent, int z, Vec2 start);
  void slideTo(float seconds, Vec2 place);
  Vec2 parkingPlace() const { return at(-1, 0.5F); }
  // The slide into view.
  virtual void addCharacter() = 0;

 private:
  static constexpr int kDepth = 10;

  TextBox* box_;
};

// The coffee's guide, near the top of its parent.
class CoffeeCharacterSprite : public SpeechBubble {
 public:
  static CoffeeCharacterSprite* create() { return make<CoffeeCharacterSprite>(); }

  using SpeechBubble::show;
  void show(Node* parent, int z) { showAt(parent, z, at(-1, 5)); }
  void addCharacter2() { slideTo(0.5F, at(0.1F, 5)); }
  void characterBack() { run(moveTo(0.5F, at(-1, 1))); }
  // The little barista looks over the bubble's rim and talks, twice over, keeping the look it ends with.
  void talkAnimate();

 private:
  void addCharacter() override { slideTo(0.1F, {width() / 2, parent()->height() - 3 * height()}); }

  Sprite* character_ = nullptr;  // Until talkAnimate, there is none.
};

// The ice-cream cup's guide, near the bottom.
class CreamCharacterSprite : public SpeechBubble {
 public:
  static CreamCharacterSprite* create() { return make<CreamCharacterSprite>(); }

  void characterBack() { run(moveTo(0.5F, parkingPlace())); }

 private:
  void addCharacter() override { slideTo(0.5F, size().centre()); }
};

}  // namespace sweetshop
