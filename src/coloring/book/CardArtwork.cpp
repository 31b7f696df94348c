/*
 * Reads a card's sheet, outline and region image, and answers which region lies under a point.
 * load() picks a reader by card type; either reader first fills a table from red value to region
 * number, then turns the region image into a RegionMap through it. regionAt() later needs only
 * that map, the outline's height and the number of regions.
 */
#include "coloring/book/CardArtwork.h"

#include <array>

#include "engine/storage/Value.h"

namespace sweetshop {
namespace {

using PomeliDraw::Card;
using RegionOfRed = std::array<std::uint8_t, 256>;

constexpr int kRedPerRegion = 5;
constexpr float kMapPixelsPerPoint = kPixelsPerPoint / 2;

std::optional<RegionMap> loadGrayIndexData(std::string_view file, const RegionOfRed& regionOfRed) {
  const auto image = Image::load(file);
  if (!image) return std::nullopt;
  RegionMap map{.size = image->size()};
  map.regions.reserve(image->pixels().size());
  for (const Rgba pixel : image->pixels()) map.regions.push_back(regionOfRed[pixel.r]);
  return map;
}

// The region-image format: numbered frames, an outline, and five times the region's number in the red channel.
std::optional<CardArtwork> loadLakesideConfigData(const Card& card, const SpriteFrameCache& sheet) {
  // The search ends at the first missing number, so a gap in the numbering hides the frames after
  // it.
  std::vector<SpriteFrame> regions;
  while (auto frame = sheet.find(format("%zu.png", regions.size() + 1))) regions.push_back(std::move(*frame));

  RegionOfRed regionOfRed{};
  // Whole division gives each region five neighbouring reds: 15 to 19 all mean region 3, and 0 to
  // 4 the bare paper.
  for (size_t red = 0; red < regionOfRed.size(); ++red) regionOfRed[red] = red / kRedPerRegion;
  auto outline = findPicture(card.secondFile);
  auto map = loadGrayIndexData(card.thirdFile, regionOfRed);
  if (regions.empty() || !outline || !map) return std::nullopt;
  return CardArtwork{regions, regions, std::move(*outline), std::move(*map)};
}

// The mask format: a list names the frames, and the grey that stands for each region.
std::optional<CardArtwork> loadXianConfigData(const Card& card, const SpriteFrameCache& sheet) {
  const Value data = readPropertyList(card.secondFile).value_or(Value{})["data"];
  std::vector<SpriteFrame> regions;
  RegionOfRed regionOfRed{};
  for (const Value& entry : data["file_name_gray"].items()) {
    auto frame = sheet.find(entry["name"].asString());
    if (!frame) return std::nullopt;
    regions.push_back(std::move(*frame));
    const auto gray = static_cast<size_t>(entry["gray"].asInt());
    // The frame is already in the list, so the first entry becomes region 1 and 0 stays free for
    // the paper. A negative grey turns into a huge size_t and is left out like one above 255.
    if (gray < regionOfRed.size()) regionOfRed[gray] = regions.size();
  }

  auto blank = sheet.find(data["Center"].asString());
  auto outline = sheet.find(data["top"].asString());
  auto map = loadGrayIndexData(card.thirdFile, regionOfRed);
  if (regions.empty() || !blank || !outline || !map) return std::nullopt;
  const Size size = regions.back().size;
  logInfo("xian spriteSize.width = %.2f; spriteSize.height = %.2f", size.width, size.height);
  return CardArtwork{std::move(regions), {std::move(*blank)}, std::move(*outline), std::move(*map)};
}

}  // namespace

std::optional<CardArtwork> CardArtwork::load(const Card& card) {
  // Cards name their frames alike, so each has a cache of its own.
  SpriteFrameCache sheet;
  if (!sheet.loadSheet(card.framesFile)) return std::nullopt;
  switch (card.type) {
    case PomeliDraw::CardType::kMask:
      return loadXianConfigData(card, sheet);
    case PomeliDraw::CardType::kRegionImage:
      return loadLakesideConfigData(card, sheet);
  }
  return std::nullopt;
}

std::optional<int> CardArtwork::regionAt(Vec2 point) const {
  const auto column = static_cast<int>(point.x * kMapPixelsPerPoint);
  // Points count upwards from the bottom and rows downwards from the top, hence the subtraction.
  const auto row = static_cast<int>((outline.size.height - point.y) * kMapPixelsPerPoint);
  if (column < 0 || column >= map.size.width || row < 0 || row >= map.size.height) return std::nullopt;
  const size_t region = map.regions[static_cast<size_t>(row) * map.size.width + column];
  // A number without a frame counts as paper: with 10 regions, a pixel of red 60 gives 12 in the
  // region-image format, and so 0.
  return region <= regions.size() ? static_cast<int>(region) : 0;
}

}  // namespace sweetshop
