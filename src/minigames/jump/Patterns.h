#pragma once

#include <vector>

#include "engine/Engine.h"

// The figures in which elements fill the sky.
namespace sweetshop::jump {

inline constexpr int kPatternCount = 21;

// One that suits the height.
int choosePattern(float height);

// Where its elements go, lowest first, when its first row is at that height.
std::vector<Vec2> layOutPattern(int number, float height, Size element);

// The empty sky above a pattern that ends at that height.
float chooseGap(float height);

}  // namespace sweetshop::jump
