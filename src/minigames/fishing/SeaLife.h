#pragma once

#include "minigames/fishing/FishingLine.h"

namespace sweetshop::fishing {

inline constexpr float kSeaLevel = 330;

// What the sea's creatures need of the game.
class Angler {
 public:
  virtual ~Angler() = default;

  virtual const FishingLine& line() const = 0;
  // True when the quarry is now on the hook.
  virtual bool tryToHook(const Node& quarry, float reelSpeed) = 0;
  virtual void giveTimeBack(Vec2 where) = 0;
  // A catch's flight from the hook into the boat, shrinking to that scale, and the points at its end.
  virtual ActionPtr landing(float endScale, int points) = 0;
};

// Something that lives free until it is hooked, hangs on the hook, and flies into the boat.
class Quarry : public Sprite {
 public:
  // `gone` runs when it has been landed or has left by itself.
  Quarry(std::string_view picture, Angler& angler, Callback gone);

  void update(float seconds) final;

 protected:
  struct Haul {
    int points = 0;
    float reelSpeed = 1;
    float belowHook = 0;
    float endScale = 0;
  };

  // Each frame until it is hooked.
  virtual void live() = 0;
  virtual void onLeavingHook() {}

  bool tryToBite(const Haul& haul);
  void leave();
  Angler& angler() const { return angler_; }

 private:
  Angler& angler_;
  Callback gone_;
  std::optional<Haul> haul_;
};

// Swims across the sea. A special one is quick, and worth five seconds.
class FishTag : public Quarry {
 public:
  static FishTag* create(Angler& angler, bool special, Callback gone);

  FishTag(int kind, Angler& angler, bool special, Callback gone);

 private:
  void live() override;
  void onLeavingHook() override { setRotation(0); }

  bool small_;
  bool special_;
  float speed_ = 0;
  float length_;
};

// Appears on the sea bed, opens and closes for a while, and fades away.
class ShellTag : public Quarry {
 public:
  static ShellTag* create(Angler& angler, Callback gone) { return make<ShellTag>(angler, std::move(gone)); }

  ShellTag(Angler& angler, Callback gone);

 private:
  void live() override;

  int life_;
  int age_ = 0;
};

// Rises from the sea bed, for decoration.
class BubbleTag : public Sprite {
 public:
  static BubbleTag* create() { return make<BubbleTag>(); }

  BubbleTag();

  void update(float seconds) override;

 private:
  float top_ = 0;
};

}  // namespace sweetshop::fishing
