#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "bake/core/Strings.h"

namespace bake {

/// Repaints a card's composed drawing so that its pixels tell either where the ink is or which region is on top.
class CardTracer {
 public:
  enum class Plate {
    /// Red is ink, green is white that stays white, and black can be coloured.
    kInk,
    /// Each region is flat in its colourOf(), and reaches to the middle of the lines round it.
    kRegions,
  };

  /// As 0xRRGGBB. The lowest byte is the number; the others expose a pixel that is a blend of two regions.
  static uint32_t colourOf(uint32_t region) { return (region * 101 % 256) << 16 | (region * 37 % 256) << 8 | region; }

  CardTracer(const std::string& drawing, Plate plate);

  std::string text() const;

  /// The first shape of each region as it was written, in painter's order. Region 1 is the first.
  const Strings& regions() const { return regions_; }

 private:
  enum class Join { kNone, kOne, kMergedEdge, kMergedFace };

  struct State {
    std::string mark;
    Join join = Join::kNone;
    /// In the drawing's units, as written; zero when it was not.
    double strokeWidth = 0;
    double scale = 1;

    double strokeWidthOr(double usual) const { return strokeWidth > 0 ? strokeWidth : usual; }
  };

  void trace(pugi::xml_node element, State state);
  void traceContents(pugi::xml_node element, const State& state);
  void paintInk(pugi::xml_node shape, const State& state) const;
  void paintRegion(pugi::xml_node shape, const State& state) const;
  void outlineClip(pugi::xml_node clipped, const State& state);

  pugi::xml_document document_;
  Plate plate_;
  Strings regions_;
};

}  // namespace bake
