/*
 * Checks how a card's files become a map from points to regions. Each test writes a small index
 * image with chosen reds in its top row, loads the card and asks for the region under each column.
 * In one kind of card the red itself gives the region; in the other a property list does.
 */
#include "coloring/book/CardArtwork.h"

#include "engine/storage/Files.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

class CardArtworkTest : public GameTest {
 protected:
  // The first card's frames and outline, with an index image that has these reds along its top row.
  PomeliDraw::Card cardWithReds(const std::vector<std::uint8_t>& reds) {
    launch();
    Image index(static_cast<int>(reds.size()), 2, {0, 0, 0, kOpaque});
    for (int column = 0; column < index.width(); ++column) index.at(column, 0).r = reds[column];
    PomeliDraw::Card card = catalogue().getBooks().front().cards.front();
    card.thirdFile = files().writablePath() + "index.png";
    EXPECT_TRUE(index.save(card.thirdFile));
    return card;
  }

  static std::optional<int> regionInTopRow(const CardArtwork& artwork, float column) {
    // Points count upwards from the bottom, so the image's first row is found half a point below
    // the full height.
    return artwork.regionAt({column, artwork.outline.size.height - 0.5F});
  }
};

TEST_F(CardArtworkTest, ARedIsFiveTimesARegionThatTheCardHas) {
  const CardArtwork artwork = CardArtwork::load(cardWithReds({37, 4, 255})).value();
  // 37 / 5 gives 7 and 4 / 5 gives 0. 255 / 5 would be 51, a region this card lacks, so it also
  // falls to 0. Column 3 is outside the image and has no region.
  EXPECT_EQ(regionInTopRow(artwork, 0), 7);
  EXPECT_EQ(regionInTopRow(artwork, 1), 0);
  EXPECT_EQ(regionInTopRow(artwork, 2), 0);
  EXPECT_EQ(regionInTopRow(artwork, 3), std::nullopt);
  EXPECT_EQ(artwork.regionAt({0, artwork.outline.size.height + 0.9F}), 7);
  EXPECT_EQ(artwork.regionAt({0, artwork.outline.size.height + 1}), std::nullopt);
  EXPECT_FALSE(spriteFrames().find("1.png"));
}

TEST_F(CardArtworkTest, AMaskListNamesTheGreysAndItsLaterEntryWins) {
  PomeliDraw::Card card = cardWithReds({200, 90, 91});
  card.type = PomeliDraw::CardType::kMask;
  card.secondFile = files().writablePath() + "masks.plist";
  const auto loadWith = [&](const char* outline) {
    std::string list = format(
        "<plist><dict><key>data</key><dict><key>Center</key><string>1.png</string>"
        "<key>top</key><string>%s</string><key>file_name_gray</key><array>",
        outline);
    // Regions are numbered by entry from 1, so 200 is region 2. Grey 90 is listed first and third,
    // and the third wins. 91 is not listed and gives 0, and 999 exceeds what a red byte can hold.
    for (const int grey : {90, 200, 90, 999}) {
      list += format("<dict><key>gray</key><string>%d</string><key>name</key><string>2.png</string></dict>", grey);
    }
    Files::writeAtomically(card.secondFile, list + "</array></dict></dict></plist>");
    return CardArtwork::load(card);
  };

  const CardArtwork artwork = loadWith("3.png").value();
  EXPECT_EQ(regionInTopRow(artwork, 0), 2);
  EXPECT_EQ(regionInTopRow(artwork, 1), 3);
  EXPECT_EQ(regionInTopRow(artwork, 2), 0);
  EXPECT_FALSE(loadWith("absent.png"));
}

}  // namespace
}  // namespace sweetshop
