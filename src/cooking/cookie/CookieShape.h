#pragma once

namespace sweetshop {

// The sheet of dough, before any shape is cut from it.
inline constexpr auto kRolledDough = "plumwafer/mt/gj_gj_gj9.png";

// The pictures of one shape of cookie, from the cutter to the icing.
struct CookieShape {
  static const CookieShape& ofTheOrder();

  const char* cutter;
  const char* cutOut;
  const char* inOven;  // With %d: 1 raw, 2 half baked, 3 baked.
  const char* baked;
  const char* icing;  // With %d for the icing's number.
};

}  // namespace sweetshop
