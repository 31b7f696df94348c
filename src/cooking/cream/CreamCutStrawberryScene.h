#pragma once

#include <array>

#include "cooking/cream/CreamStep.h"

namespace sweetshop {

// The ice-cream cup's first step: strokes take the top off a strawberry, halve it, and slice each half. A stroke is
// noticed while the finger moves, and cuts when it lifts.
class CreamCutStrawberryScene : public CreamStep {
 public:
  static Scene* scene() { return Scene::with(make<CreamCutStrawberryScene>()); }

  CreamCutStrawberryScene();
  bool init() override;

  void onTouchesMoved(Touches touches) override;
  void onTouchesEnded(Touches touches) override;

 private:
  enum class Cut { kNone, kStroked, kDone };

  // Something to cut, with the dotted line that shows where. Either may not be there yet.
  struct Piece {
    Ref<Sprite> fruit;
    Ref<Sprite> line;
    Cut cut = Cut::kNone;

    bool awaitsStroke() const { return fruit && cut == Cut::kNone; }
  };

  void noticeStroke(Piece& piece);
  bool cutIfStroked(Piece& piece);
  void takeTopOff();
  void halve();
  void slice(size_t side);

  void markCut(Piece& piece, Vec2 at, float rotation, ActionPtr blinking);
  void markHalves();
  void demonstrateDownwards(const std::vector<Vec2>& starts, float wait = 0);
  void demonstrateSlicing();

  Piece whole_;
  Piece body_;
  std::array<Piece, 2> halves_;  // Left, right.
  Sprite* knife_ = nullptr;
};

}  // namespace sweetshop
