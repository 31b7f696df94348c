#pragma once

#include "cooking/cream/IceCreamCup.h"
#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// Sauce for the ice cream. The sauced portions lie under a picture of how they looked before, and rubbing wears that
// cover away, so one sauce can go over another. Without render textures the sauce simply shows.
class CreamOrnamentCreamScene : public PickerScene {
 public:
  // The order keeps the portions, for coming back here.
  static Scene* scene(Portions portions);

  CreamOrnamentCreamScene();
  bool init() override;

  void onTouchesMoved(Touches touches) override;

 private:
  void itemPicked(int index) override;
  void unDoToClearRenderTexture();

  // The portions, each under the present sauce if there is one.
  Node* makeServing() const;
  void showServing();
  // A picture of the ice cream as the player sees it.
  RenderTexture* flatten() const;
  // For the toppings scene.
  Node* makeDessert() const;

  IceCreamCup cup_;
  std::optional<int> sauceIndex_;
  Ref<Node> serving_;
  Ref<RenderTexture> cover_;  // From the first sauce on, where render textures work.
};

}  // namespace sweetshop
