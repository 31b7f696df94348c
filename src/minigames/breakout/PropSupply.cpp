/*
 * Turns a random draw into a prop or nothing, as far as stock allows.
 */
#include "minigames/breakout/PropSupply.h"

#include <array>

namespace sweetshop::breakout {
namespace {

constexpr int kLastDrawForNothing = 60;
constexpr int kLastDrawForLauncher = 75;

}  // namespace

std::optional<PropKind> PropSupply::drop(int draw) {
  using enum PropKind;
  if (draw <= kLastDrawForNothing) return std::nullopt;
  // A draw of 70 prefers a launcher, but gives an extra ball while a launcher is in play or none
  // are left.
  const auto preferences =
      draw <= kLastDrawForLauncher ? std::array{kLauncher, kExtraBall} : std::array{kExtraBall, kLauncher};
  for (const PropKind kind : preferences) {
    Stock& stock = stockOf(kind);
    if (stock.left == 0 || stock.inPlay) continue;
    --stock.left;
    stock.inPlay = true;
    return kind;
  }
  return std::nullopt;
}

}  // namespace sweetshop::breakout
