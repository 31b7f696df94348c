#pragma once

#include "engine/Engine.h"

// What the coffee's screens share: the variant that was ordered, the served cup, and the guide.
namespace sweetshop {

// The share of the counter that is below the window, until the toppings.
inline constexpr float kCoffeeCounterSunk = 0.35F;
// How long a container takes to move in.
inline constexpr float kCoffeeMoveSeconds = 0.35F;

// With milk, or else black: two shots and water.
bool coffeeIsMilky();
// Hot in a cup, or else on ice in a glass.
bool coffeeIsHot();
// The picture whose name begins so, showing the coffee that was ordered.
std::string ofOrderedCoffee(std::string_view stem);

// Stands the chosen cup, with its coffee, in a layer of the reference size. Returns the cup's front.
Sprite* serveCoffee(Node* layer);
std::string chosenCupFront();

// Between the coffee and the cup's front.
inline constexpr int kCoffeeCreamDepth = 3;
// Sets the chosen cream on that cup.
Sprite* addChosenCream(Node* layer);

// The key of what the guide says beside a container.
inline constexpr auto kCoffeePourSpeech = "Tilt your device to pour!";
// Moves the order's speech bubble into the layer, above the utensils, to say that after the delay.
void showCoffeeCharacter(Node* layer, std::string_view key, float delay);
void hideCoffeeCharacter();

}  // namespace sweetshop
