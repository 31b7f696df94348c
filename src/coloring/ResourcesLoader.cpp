/*
 * Fills the catalogue of colours, pens, stamps, backgrounds and books from constant tables, all of
 * it in the constructor. Files are only named here, not opened, so a wrong name shows up first
 * where the file is loaded. Each row of kBooks becomes a Book through bookOf(), which asks
 * cardOf() for the paths of its cards in one of two formats. Afterwards the lists stay as they
 * are; only the last random hue changes.
 */
#include "coloring/ResourcesLoader.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace sweetshop::PomeliDraw {
namespace {

using engine::format;

constexpr int kStampCount = 24;
constexpr int kWallpaperCount = 12;
constexpr int kCardsInBook = 8;

constexpr unsigned kUsedColors[] = {0x000000, 0xFFFFFF, 0x7F7F7F, 0xC40000, 0x790101, 0xFF63A1, 0x0078FF, 0x0012FF,
                                    0x4E00FF, 0x9000FF, 0xFF00D2, 0xF678FE, 0x00C6FF, 0x85ECFF, 0x5FFFB6, 0x00FF2A,
                                    0x13B901, 0x006F1D, 0xFF0000, 0xFF7800, 0xFFB400, 0xFFDE00, 0xFCFF00, 0xE4FF00};

// Outside, then inside.
constexpr unsigned kPairs[][2] = {
    {0x000000, 0xFFFFFF}, {0xE6E6E6, 0x7F7F7F}, {0xFFFFFF, 0x000000}, {0xFFE900, 0xC40000}, {0xCBFD00, 0x790101},
    {0xFFFAC7, 0xFF63A1}, {0xFFFC00, 0x0078FF}, {0x00FBFF, 0x0012FF}, {0x0CFF00, 0x4E00FF}, {0xD8FF00, 0x9000FF},
    {0xFFDE9F, 0xFF00D2}, {0xE1FEB6, 0xF678FE}, {0x032164, 0x00C6FF}, {0x004EFF, 0x85ECFF}, {0x2A02FE, 0x5FFFB6},
    {0x160186, 0x00FF2A}, {0xFFF600, 0x13B901}, {0x00FEBF, 0x006F1D}, {0xF6FE00, 0xFF0000}, {0x7AFD00, 0xFF7800},
    {0xFF0000, 0xFFB400}, {0x000000, 0xFFDE00}, {0x004EFF, 0xFCFF00}, {0xA200FF, 0xE4FF00}};

constexpr unsigned kRandomHues[] = {0xFFDA00, 0xDAFF00, 0x91FF00, 0x48FF00, 0x00FF00, 0x00FF48, 0x00FF91,
                                    0x00FFDA, 0x00DAFF, 0x0091FF, 0x0048FF, 0x0000FF, 0x4800FF, 0x9100FF,
                                    0xDA00FF, 0xFF00DA, 0xFF0091, 0xFF0048, 0xFF0000, 0xFF4800, 0xFF9100};

// How a book in the mask format names its files: what each of the three starts with, and two digits for each card.
struct MaskNames {
  const char* frames;
  const char* mask;
  const char* grey;
  std::array<int, kCardsInBook> codes;
};

constexpr MaskNames kCars{"car", "car", "c", {11, 31, 34, 42, 51, 52, 55, 63}};
constexpr MaskNames kGirls{"girl", "girl", "gz", {24, 23, 22, 21, 15, 14, 13, 12}};
constexpr MaskNames kDogs{"g", "dog", "g", {12, 14, 25, 33, 35, 43, 52, 61}};

struct BookRow {
  int id;
  const char* name;
  const char* folder;
  const MaskNames* maskNames = nullptr;
};

// The row order is the shelf order, while the id goes into the cover and thumbnail paths: moving a
// row leaves the paths alone, changing an id does not.
constexpr BookRow kBooks[] = {{8, "Dinosaurs", "dinosaur"}, {1, "Cars", "cars", &kCars}, {2, "Girls", "girls", &kGirls},
                              {3, "Dogs", "dogs", &kDogs},  {4, "Cats", "cat"},          {5, "Kids", "kids"},
                              {6, "Animals", "animals"},    {7, "Fruits", "fruits"}};

constexpr Color rgb(unsigned hex) {
  // Each cast keeps the lowest eight bits, so 0xFF63A1 gives 255, 99 and 161.
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

Card cardOf(const BookRow& book, int index) {
  Card card{.bookId = book.id, .index = index, .thumbnail = format("coloring/card/%d/%d.png", book.id, index + 1)};
  const std::string folder = format("ColoringRes/%s/", book.folder);
  if (const MaskNames* names = book.maskNames) {
    // The two digits of the code go into the names apart: index 2 of kCars has code 34, which
    // gives frames/car3-4.plist, mask/car_3_4.plist and gray/c3-4-bottom.png.
    const int a = names->codes[index] / 10;
    const int b = names->codes[index] % 10;
    card.type = CardType::kMask;
    card.framesFile = folder + format("frames/%s%d-%d.plist", names->frames, a, b);
    card.secondFile = folder + format("mask/%s_%d_%d.plist", names->mask, a, b);
    card.thirdFile = folder + format("gray/%s%d-%d-bottom.png", names->grey, a, b);
  } else {
    // The type is left at its default, kRegionImage. Folders count from 1, so index 0 of the
    // dinosaurs reads ColoringRes/dinosaur/1/frames.plist.
    card.framesFile = folder + format("%d/frames.plist", index + 1);
    card.secondFile = folder + format("%d/x.png", index + 1);
    card.thirdFile = folder + format("%d/g.png", index + 1);
  }
  return card;
}

Book bookOf(const BookRow& row) {
  Book book{.id = row.id, .name = row.name, .cover = format("coloring/book/book_%d.png", row.id)};
  for (int index = 0; index < kCardsInBook; ++index) book.cards.push_back(cardOf(row, index));
  return book;
}

}  // namespace

ResourcesLoader::ResourcesLoader()
    : pureColorBackground_{"DrawResources/background/ui_bgsyp_0.png", "DrawResources/background/ui_bgsl_0.png"} {
  for (const unsigned hex : kUsedColors) {
    // The three pen lists grow in step with usedColors_, so one index means the same colour in all
    // four.
    const Color color = usedColors_.emplace_back(rgb(hex));
    normalPens_.push_back({color});
    lightPens_.push_back({color});
    chalkPens_.push_back({color});
  }
  for (const auto& [outside, inside] : kPairs) {
    doubleColors_.push_back({rgb(outside), rgb(inside)});
    doubleColorPens_.push_back({doubleColors_.back()});
  }
  for (int number = 1; number <= kStampCount; ++number) stamps_.push_back({format("stamp_%d.png", number)});
  for (int number = 1; number <= kWallpaperCount; ++number) {
    imageBackgrounds_.push_back({format("Images/wallpapers/choice/ui_bgsyp_%d.jpg", number),
                                 format("Images/wallpapers/sl/ui_bgsl_%d.png", number)});
  }
  for (const BookRow& row : kBooks) books_.push_back(bookOf(row));
}

Color ResourcesLoader::getUsedColorAtIndex(int index) const {
  // With 24 colours, -5 gives entry 0 and 99 gives entry 23.
  return usedColors_[std::clamp(index, 0, static_cast<int>(usedColors_.size()) - 1)];
}

Color ResourcesLoader::randomColor() const {
  constexpr size_t kCount = std::size(kRandomHues);
  const size_t drawn = engine::randomBits() % kCount;
  // A repeat moves on to the next hue, and the remainder wraps the last of the 21 back to the
  // first: 20 drawn after 20 gives 0. As lastHue_ starts at 0, the first call never gives entry 0.
  lastHue_ = drawn == lastHue_ ? (drawn + 1) % kCount : drawn;
  return rgb(kRandomHues[lastHue_]);
}

}  // namespace sweetshop::PomeliDraw
