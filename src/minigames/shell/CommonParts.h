#pragma once

#include "engine/Engine.h"

// What the shell's screens are built from. Every picture named here lies in the common folder.
namespace sweetshop::shell {

struct ButtonPictures {
  std::string_view normal;
  std::string_view selected;
  std::string_view disabled;
};

inline constexpr ButtonPictures kCloseButton{"x1.png", "x2.png"};
inline constexpr ButtonPictures kQuitButton{"quit1.png", "quit2.png"};
inline constexpr auto kPageBar = "bar1.png";
inline constexpr auto kGameBar = "gamebar1.png";
inline constexpr auto kScoreTitle = "sc.png";

void playClick();

Sprite* placePicture(Node* parent, std::string_view picture, const Placement& placement = {});

MenuItem* createButton(const ButtonPictures& pictures, Callback onTap);
// The buttons of one parent share a menu, so one finger at a time presses them.
MenuItem* placeButton(Node* parent, const ButtonPictures& pictures, const Placement& placement, Callback onTap);

// A layer of the design size, fitted to the top of the window.
Layer* createTopLayer();
// A bar across such a layer, that far below its top.
Sprite* placeBar(Node* topLayer, std::string_view picture, int z, float drop = 0);

// A scene of a background, a page and the page's top layer.
Scene* pageScene(std::string_view background, Node* page, Node* topLayer);

}  // namespace sweetshop::shell
