/*
 * Turns the stored pen settings into what the drawing scene needs: a layered icon for a pen, or a
 * brush for the pen in hand. Both look up the pen's colour index in the catalogue and then choose
 * by pen type.
 */
#include "coloring/drawing/PenSettings.h"

#include "coloring/ResourcesLoader.h"

namespace sweetshop {
namespace {

using namespace PomeliDraw;

Brush* brushOf(PenType type, int colorIndex) {
  const Color color = catalogue().getUsedColorAtIndex(colorIndex);
  const DoubleColor pair = catalogue().getDoubleColors()[colorIndex];
  switch (type) {
    // The index picks one used colour for most pens but a pair for the two-colour pen. At its
    // default index of 3 that pen takes the fourth pair, not the fourth colour.
    case PenType::kNormal:
      return make<NormalPen>(color);
    case PenType::kHighlighter:
      return make<LightPen>(color, color, kWhite);
    case PenType::kDoubleColor:
      return make<DoubleColorPen>(pair.outside, pair.inside);
    case PenType::kChalk:
      return make<ChalkPen>(color);
    case PenType::kRandomColor:
      break;
  }
  return make<RandomColorPen>();
}

}  // namespace

// Works for a pen that is not in hand, since it reads that pen's own slot instead of current().
Layers PenSettings::icon(PenType of) const {
  const int colorIndex = pens[static_cast<size_t>(of)].colorIndex;
  const Color color = catalogue().getUsedColorAtIndex(colorIndex);
  const DoubleColor pair = catalogue().getDoubleColors()[colorIndex];
  switch (of) {
    case PenType::kNormal:
      return {{"draw_qbicd.png", color}, {"draw_qbic.png"}};
    case PenType::kHighlighter:
      return {{"draw_ygbicd.png", color}, {"draw_ygbic.png"}, {"draw_ygbicg.png", color}};
    case PenType::kDoubleColor:
      return {{"draw_ssicd1.png", pair.outside}, {"draw_ssicd2.png", pair.inside}, {"draw_ssic.png"}};
    case PenType::kChalk:
      return {{"draw_fbicd.png", color}, {"draw_fbic.png"}};
    case PenType::kRandomColor:
      break;
  }
  return {{"draw_sbic.png"}};
}

Brush* PenSettings::makeBrush() const {
  Brush* brush = brushOf(type, current().colorIndex);
  // Width is applied as a scale: the highlighter's default of 0.5 halves its brush.
  brush->setScale(current().width);
  return brush;
}

}  // namespace sweetshop
