/*
 * Holds plain colours and their four-byte form, with opacity kept apart until premultiplied()
 * joins them.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Four bytes, as they lie in an image or a vertex.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba premultiplied(Color color, int opacity) {
  // Adding 127 rounds to the nearest value: 101 at opacity 128 is 50.7 and gives 51. Opacity must
  // lie within 0 to 255, or the bytes wrap.
  const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / kOpaque); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), static_cast<std::uint8_t>(opacity)};
}

}  // namespace engine
