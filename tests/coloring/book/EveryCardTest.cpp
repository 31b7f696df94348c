/*
 * Colours every region of every card in the eight books and checks that the paint stays inside it.
 * For each card it collects sample points by region, takes a picture of the blank board, then taps
 * one region at a time and compares the new picture with the blank one at all the points. One test
 * instance runs for each book.
 */
#include "coloring/book/ColorinBoard.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

// For each region, and first for the paper, points well inside it and clear of ink.
std::vector<std::vector<Vec2>> pointsByRegion(const CardArtwork& artwork, const Image& blankCard) {
  // Index 0 stands for the paper, so a card with 12 regions gets 13 lists.
  std::vector<std::vector<Vec2>> points(artwork.regions.size() + 1);
  // The margin of 2 matches the steps of 2 in kAround, so neighbouring points stay on the map.
  for (int row = 2; row < artwork.map.size.height - 2; row += 2) {
    for (int column = 2; column < artwork.map.size.width - 2; column += 2) {
      const Vec2 point{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F};
      const int region = artwork.regionAt(point).value();
      const auto isClear = [&](Vec2 step) {
        // Points count upwards and image rows downwards. With a picture 480 pixels high, a y of 21
        // is read from row 458.
        const Vec2 near = (point + step) * kPixelsPerPoint;
        return artwork.regionAt(point + step) == region &&
               blankCard.at(static_cast<int>(near.x), blankCard.height() - 1 - static_cast<int>(near.y)).g > 200;
      };
      constexpr Vec2 kAround[] = {{0, 0}, {-2, -2}, {-2, 2}, {2, -2}, {2, 2}, {0, 2}, {0, -2}, {2, 0}, {-2, 0}};
      if (std::ranges::all_of(kAround, isClear)) points[region].push_back(point);
    }
  }
  return points;
}

class EveryCardTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  Image pictureOf(Node* board) {
    const Ref<RenderTexture> picture = RenderTexture::create(board->size());
    picture->stamp(board->children().front());
    return picture->image();
  }
};

TEST_P(EveryCardTest, ATapColoursItsRegionAndNoOther) {
  Node* layer = plainLayer();
  const Ref<ColorinBoard> board = place(layer, ColorinBoard::create(320, 240));
  for (const PomeliDraw::Card& card : catalogue().getBooks().at(GetParam()).cards) {
    SCOPED_TRACE(card.thumbnail);
    EXPECT_EQ(pictureSize(card.thumbnail), (Size{108, 108}));
    board->setCard(card);
    board->setFillColor({255, 0, 0});
    // Taken once, before any tap, as the reference for every region of this card.
    const Image blank = pictureOf(board);
    const auto points = pointsByRegion(CardArtwork::load(card).value(), blank);
    const size_t regions = points.size() - 1;
    EXPECT_GE(regions, 10U) << "too little to colour";
    EXPECT_LE(regions, 40U) << "too fiddly";

    // Region 0 is left out here because the paper is never tapped, but the inner loop starts at 0
    // and checks that it stays blank.
    for (size_t tapped = 1; tapped < points.size(); ++tapped) {
      ASSERT_FALSE(points[tapped].empty()) << "no room for a finger in region " << tapped;
      // Without this, colour from earlier taps would count as a change made by this one.
      board->clearBoard();
      // The middle of the list is used, which was filled row by row. Points on the card serve
      // directly as points in the window.
      tap(points[tapped][points[tapped].size() / 2]);
      const Image coloured = pictureOf(board);
      for (size_t region = 0; region < points.size(); ++region) {
        // The fill is pure red, so white paper loses nearly all its green. A fall of more than 100
        // separates paint from slight differences in shade.
        const auto changed = std::ranges::count_if(
            points[region], [&](Vec2 point) { return pixel(blank, point).g - pixel(coloured, point).g > 100; });
        // A highlight that is drawn white stays white.
        const auto atLeast = std::ssize(points[region]) / 2 + 1;
        // The tapped region needs more than half of its points changed, for example 5 of 9. In any
        // other region a single changed point fails the test.
        EXPECT_TRUE(region == tapped ? changed >= atLeast : changed == 0)
            << "a tap on region " << tapped << " changed " << changed << " of " << points[region].size()
            << " points of region " << region;
      }
    }
  }
}

// The range gives 0 to 7, and each instance is named after its book.
INSTANTIATE_TEST_SUITE_P(Books, EveryCardTest, testing::Range(0, 8),
                         [](const auto& book) { return catalogue().getBooks().at(book.param).name; });

}  // namespace
}  // namespace sweetshop
