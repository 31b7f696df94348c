#pragma once

#include "cooking/kit/StepScene.h"

namespace sweetshop {

// Ice and milk are poured into the blender, which then rises into view and mixes at the press of its knob.
class SmoothiesPourIceAndMilkScene : public StepScene {
 public:
  static Scene* scene() { return Scene::with(make<SmoothiesPourIceAndMilkScene>()); }

  SmoothiesPourIceAndMilkScene();
  bool init() override;

  void hideHint() override;
  void onTouchesBegan(Touches touches) override;

 private:
  void addBlender();
  void ask(std::string_view hintKey);
  void offerIce();
  void dropIce();
  void offerMilk();
  void closeBlender();
  void mix();

  Sprite* blender_ = nullptr;
  Sprite* lid_ = nullptr;
  Sprite* content_ = nullptr;
  Sprite* ice_ = nullptr;
  Sprite* milk_ = nullptr;
  Button* knob_ = nullptr;
  Button* dismissButton_ = nullptr;
};

}  // namespace sweetshop
