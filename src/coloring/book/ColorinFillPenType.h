/*
 * Names the two pens that a region can be filled with.
 */
#pragma once

namespace sweetshop {

enum class ColorinFillPenType { kCrayon, kPaint };

}  // namespace sweetshop
