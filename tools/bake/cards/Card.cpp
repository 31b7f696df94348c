/*
 * Renders a card's drawing twice through CardTracer, once for its ink and once with a flat colour
 * for each region. The first plate becomes the outline, and the second is read back into a region
 * number for each pixel. Masks, index, preview and the finger test all work from those numbers.
 * The constructor accepts any count of regions, so check() has to pass before index() can be
 * relied on to fit its greys into a byte.
 */
#include "bake/cards/Card.h"

#include <algorithm>

#include "bake/art/Picture.h"
#include "bake/cards/CardTracer.h"
#include "bake/core/Error.h"

namespace bake {
namespace {

constexpr int kScale = static_cast<int>(kPixelsPerPoint);
// 255 / 5 gives 51, the highest number whose grey, 51 * 5 = 255, still fits a byte.
constexpr int kMostRegions = 255 / Card::kIndexStep;
constexpr int kFingerRadius = 6;
constexpr uint32_t kInkColour = 0x4A2817;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;

Bitmap render(const CardTracer& tracer) {
  return Bitmap::render(tracer.text(), Card::kWidth * kScale, Card::kHeight * kScale);
}

// Red in the plate is the amount of ink and green the amount of white; black turns transparent.
// The colours come out multiplied by their alpha: full red gives 0xFF4A2817, and a red of 128
// gives 0x8025140B.
Bitmap outlineOf(const std::string& drawing) {
  Bitmap plate = render(CardTracer(drawing, CardTracer::Plate::kInk));
  for (uint32_t& pixel : plate.pixels()) {
    const uint32_t ink = pixel >> 16 & 0xFF;
    // Ink and white together must not pass 255, or the sum would overflow the alpha byte and the
    // channels would spill into each other.
    const uint32_t white = std::min(pixel >> 8 & 0xFF, 0xFF - ink);
    pixel = (ink + white) << 24;
    for (const int shift : {16, 8, 0}) pixel |= ((kInkColour >> shift & 0xFF) * ink / 0xFF + white) << shift;
  }
  return plate;
}

}  // namespace

Card::Card(const std::string& drawing) : outline_(outlineOf(drawing)) {
  const CardTracer tracer(drawing, CardTracer::Plate::kRegions);
  // Has to precede the loop, which asks regionCount() which numbers exist.
  regions_ = tracer.regions();
  const Bitmap plate = render(tracer);
  uint8_t region = 0;
  for (const uint32_t pixel : plate.pixels()) {
    // The edge of a clip is blended whatever is asked for. It lies under a line, and joins the pixel before it.
    const uint8_t number = pixel & 0xFF;
    // The whole colour is compared, since the low byte of a blended pixel may happen to be a valid
    // number.
    if (pixel == 0 || (number <= regionCount() && pixel == (kOpaque | CardTracer::colourOf(number)))) region = number;
    regionOfPixel_.push_back(region);
  }
}

void Card::check() const {
  if (regionCount() < 1 || regionCount() > kMostRegions) {
    throw Error("a card has 1 to " + std::to_string(kMostRegions) + " regions, not " + std::to_string(regionCount()));
  }
  const std::vector<bool> fits = regionsThatFitAFinger();
  Strings faults;
  for (int region = 1; region <= regionCount(); ++region) {
    if (!fits[region]) faults.push_back("  region " + std::to_string(region) + ", " + regions_[region - 1]);
  }
  if (!faults.empty()) throw Error("too small for a finger:\n" + join(faults, "\n"));
}

Bitmap Card::mask(int region) const {
  return paintRegions([region](int other) { return other == region ? kWhite : 0; });
}

Bitmap Card::maskOfAll() const {
  return paintRegions([](int region) { return region != 0 ? kWhite : 0; });
}

Bitmap Card::index() const {
  Bitmap image(kWidth, kHeight);
  const auto pixels = image.pixels();
  // Region 3 becomes 0xFF0F0F0F, and bare paper opaque black.
  for (int i = 0; i < kWidth * kHeight; ++i)
    pixels[i] = kOpaque | 0x010101 * kIndexStep * regionAtPoint(i % kWidth, i / kWidth);
  return image;
}

Bitmap Card::preview() const {
  const std::vector<bool> fits = regionsThatFitAFinger();
  Bitmap picture = paintRegions([&](int region) {
    if (region == 0) return kWhite;
    // Each channel is 144 plus at most 111, so it never passes 255. Region 1 gets 0xFFBFE3AD.
    return fits[region] ? 0xFF909090 + (region * 47 % 112 << 16 | region * 83 % 112 << 8 | region * 29 % 112) : kRed;
  });
  picture.draw(outline_, 0, 0);
  return picture;
}

// Reads the top left of the point's 2 by 2 pixels: point (3, 1) is at index 1286, which is column
// 6 of row 2. The point must lie on the card, as nothing checks it here.
int Card::regionAtPoint(int x, int y) const { return regionOfPixel_[(y * kWidth * kScale + x) * kScale]; }

// A region fits if a disc around at least one of its points lies wholly inside it. Entry 0 stands
// for the bare paper.
std::vector<bool> Card::regionsThatFitAFinger() const {
  const auto fitsAt = [this](int x, int y) {
    for (int down = -kFingerRadius; down <= kFingerRadius; ++down) {
      for (int across = -kFingerRadius; across <= kFingerRadius; ++across) {
        const bool underFinger = across * across + down * down < kFingerRadius * kFingerRadius;
        if (underFinger && regionAtPoint(x + across, y + down) != regionAtPoint(x, y)) return false;
      }
    }
    return true;
  };
  std::vector<bool> fits(regionCount() + 1);
  // The margin keeps the disc on the card: x ends at 313, and 313 + 6 is the last column, 319.
  for (int y = kFingerRadius; y < kHeight - kFingerRadius; ++y) {
    for (int x = kFingerRadius; x < kWidth - kFingerRadius; ++x) {
      if (!fits[regionAtPoint(x, y)] && fitsAt(x, y)) fits[regionAtPoint(x, y)] = true;
    }
  }
  return fits;
}

// Asks for each region's colour once and then looks it up for each pixel.
Bitmap Card::paintRegions(const std::function<uint32_t(int)>& colourOf) const {
  std::vector<uint32_t> colours;
  for (int region = 0; region <= regionCount(); ++region) colours.push_back(colourOf(region));
  Bitmap picture(outline_.width(), outline_.height());
  std::ranges::transform(regionOfPixel_, picture.pixels().begin(), [&](uint8_t region) { return colours[region]; });
  return picture;
}

}  // namespace bake
