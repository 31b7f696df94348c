/*
 * Keeps one table with a row of pictures for each shape and picks the row whose index is the
 * order's taste, so moving a row changes what a taste yields.
 */
#include "cooking/cookie/CookieShape.h"

#include <array>

#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

// By taste: a star, a heart, a fir tree and a bear.
constexpr std::array<CookieShape, 4> kShapes{{
    {"plumwafer/mt/gj_mj_ta6.png", "plumwafer/mt/gj_mf_ta6.png", "plumwafer/kx/kx_zm_xz_%d.png",
     "plumwafer/wcjm/wcjm_bg_2.png", "plumwafer/zl/gj/zl_gj_%d_1.png"},
    {"plumwafer/mt/gj_mj_xz4.png", "plumwafer/mt/gj_mf_xz4.png", "plumwafer/kx/kx_zm_ax_%d.png",
     "plumwafer/wcjm/wcjm_bg_3.png", "plumwafer/zl/gj/zl_gj_%d_2.png"},
    {"plumwafer/mt/gj_mj_sz2.png", "plumwafer/mt/gj_mf_sz2.png", "plumwafer/kx/kx_zm_sz_%d.png",
     "plumwafer/wcjm/wcjm_bg_1.png", "plumwafer/zl/gj/zl_gj_%d_3.png"},
    {"plumwafer/mt/gj_mj_zm1.png", "plumwafer/mt/gj_mf_zm1.png", "plumwafer/kx/kx_zm_%d.png",
     "plumwafer/wcjm/wcjm_bg_4.png", "plumwafer/zl/gj/zl_gj_%d_4.png"},
}};

}  // namespace

const CookieShape& CookieShape::ofTheOrder() {
  const auto taste = static_cast<size_t>(order().taste);
  // A taste of 4 or more falls back to the last row, the bear, and so would a negative one, which
  // the cast turns into a huge number.
  return taste < kShapes.size() ? kShapes[taste] : kShapes.back();
}

}  // namespace sweetshop
