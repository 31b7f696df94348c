#pragma once

namespace engine {

enum class BlendFactor { kZero, kOne, kSourceAlpha, kOneMinusSourceAlpha, kDestinationAlpha };

// result = picture x source + what is there x destination, for alpha too. Pictures are premultiplied, so the default
// lays one over the other.
struct Blend {
  BlendFactor source = BlendFactor::kOne;
  BlendFactor destination = BlendFactor::kOneMinusSourceAlpha;

  constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendReplace{BlendFactor::kOne, BlendFactor::kZero};
inline constexpr Blend kBlendAdd{BlendFactor::kOne, BlendFactor::kOne};
// Removes what is there wherever the picture is opaque.
inline constexpr Blend kBlendErase{BlendFactor::kZero, BlendFactor::kOneMinusSourceAlpha};
// Keeps what is there only where the picture is opaque.
inline constexpr Blend kBlendKeepInside{BlendFactor::kZero, BlendFactor::kSourceAlpha};
// Replaces what is there by the picture, cut to its shape.
inline constexpr Blend kBlendCutToShape{BlendFactor::kDestinationAlpha, BlendFactor::kZero};
// Lays the picture over what is there, within its shape.
inline constexpr Blend kBlendOntoShape{BlendFactor::kDestinationAlpha, BlendFactor::kOneMinusSourceAlpha};

}  // namespace engine
