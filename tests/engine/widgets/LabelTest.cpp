/*
 * Checks text from line breaking to drawn pixels, for labels in typefaces and for labels built
 * from pictures of glyphs. Wrapping is tested on the layout alone; the other tests compare a
 * label's size, or the box around the pixels of one colour, with figures worked out from the
 * input. Those boxes allow a small tolerance where a typeface decides the shape, and none where
 * the test supplies the glyph pictures.
 */
#include "engine/storage/Files.h"
#include "engine/widgets/TextBlock.h"
#include "engine/widgets/Utf8.h"
#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using LabelTest = WidgetTest;
using Lines = std::vector<std::string>;

TEST_F(LabelTest, WrapsAtSpacesAndBetweenFullWidthCharacters) {
  struct Case {
    std::string text;
    std::string room;  // The box is as wide as this.
    Lines lines;
  };
  // Spaces at a break vanish, but leading ones stay. The mark ！ may not begin a line, so 奶 moves
  // down with it although four characters would fit; likewise 100ml moves down whole instead of
  // splitting after 10. Empty text still gives one line.
  const Case cases[] = {
      {"Tilt to pour the milk", "Tilt to pour", {"Tilt to pour", "the milk"}},
      {"  one   one", "  one ", {"  one", "one"}},
      {"a\n\nb", "wide", {"a", "", "b"}},
      {"倾斜倒入牛奶", "倾斜倒入", {"倾斜倒入", "牛奶"}},
      {"倒入牛奶！好", "倒入牛奶", {"倒入牛", "奶！好"}},
      {"ミルクを100ml", "ミルクを10", {"ミルクを", "100ml"}},
      {"かたむけて ミルクを", "かたむけて ミル", {"かたむけて", "ミルクを"}},
      {"", "wide", {""}},
  };
  for (const Case& each : cases) {
    Lines lines;
    // The room is measured with the same font size as the layout, so the sample text fits exactly.
    // A height of 0 sets no limit on the lines.
    for (const auto& line : TextBlock::layOut(each.text, 28, {Font(28).widthOf(decodeUtf8(each.room)), 0}).lines) {
      lines.push_back(encodeUtf8(line.text));
    }
    EXPECT_EQ(lines, each.lines);
  }
}

TEST_F(LabelTest, ResizesAtOnceAndKeepsLeadingSpaces) {
  Label* label = Label::create("7", {.size = 20});
  const Size one = label->size();
  label->setText("  7");
  EXPECT_GT(label->width(), one.width + 5);
  label->setText("7\n7");
  EXPECT_NEAR(label->height(), 2 * one.height, 1);
  // The text is now two lines of one digit each, so its width is still that of a single "7" and
  // doubles with the font size.
  label->setFontSize(40);
  EXPECT_NEAR(label->width(), 2 * one.width, 2);
}

TEST_F(LabelTest, AlignsTextInItsBoxAndShrinksWhatWouldNotFit) {
  const Rect box{100, 100, 120, 60};
  Label* label =
      place(layer, Label::create("HI", {.size = 20, .box = box.size(), .align = kTopRight}), {.points = box.centre()});
  EXPECT_NEAR(boxOf(kWhite).right(), box.right(), 3);
  EXPECT_NEAR(boxOf(kWhite).top(), box.top(), 8);

  // An intersection equal to the ink means that no ink leaves the box. The least width of 80 keeps
  // text shrunk to almost nothing from passing.
  for (const char* words : {"Sorry! No free offers at this time, check back later!", "Congratulations",
                            "かたむけて ミルクを いれよう。それから まぜよう！"}) {
    label->setText(words);
    const Rect ink = boxOf(kWhite);
    EXPECT_EQ(ink.intersection(box), ink) << words;
    EXPECT_GT(ink.width, 80) << words;
  }
}

TEST_F(LabelTest, OutlinesBothTypefacesEvenlyAndComesBackAfterALostContext) {
  place(layer, Label::create("H田", {.size = 40, .color = kPureRed, .outline = {kPureGreen, 4}}), {.at = kCentre});
  const Rect letters = boxOf(kPureRed);
  const Rect outline = boxOf(kPureGreen);
  // Equal centres and 4 more in width and height mean that the outline shows about 2 on each side,
  // for the letter and the character alike.
  EXPECT_NEAR(distance(letters.centre(), outline.centre()), 0, 0.5);
  EXPECT_NEAR(outline.width - letters.width, 4, 1);
  EXPECT_NEAR(outline.height - letters.height, 4, 1);

  harness.loseContext();
  EXPECT_EQ(boxOf(kPureRed), letters);
}

TEST_F(LabelTest, DrawsRealGlyphsForCharactersThatTheMainTypefaceLacks) {
  Label* label = place(layer, Label::create("一", {.size = 40}), {.at = kCentre});
  // The character is a single flat stroke, while a placeholder box would be much higher than 6.
  const Rect stroke = boxOf(kWhite);
  EXPECT_GT(stroke.width, 30);
  EXPECT_LT(stroke.height, 6);

  // E4 B8 begins a three-byte character that the space cuts off, and gives one replacement; 80 and
  // FF cannot begin a character and give one each. The shot makes sure that the result can also be
  // drawn.
  label->setText("\xE4\xB8 \x80\xFF");
  EXPECT_EQ(decodeUtf8(label->text()), U"\uFFFD \uFFFD\uFFFD");
  shot();
}

TEST_F(LabelTest, ACharacterMapShowsTheCellOfEachCharacter) {
  // Three cells of 10 by 20 stand for 0, 1 and 2. The x has no cell and takes no room, so "2x00"
  // is 30 wide: blue first, then two reds from 60 to 80.
  const std::string cells = stripes({30, 20}, {kPureRed, kPureGreen, kPureBlue});
  GlyphLabel* label = place(layer, GlyphLabel::withCharacterMap("2x00", cells, {10, 20}, '0'), {.points = {50, 50}});
  EXPECT_EQ(label->size(), (Size{30, 20}));
  EXPECT_EQ(boxOf(kPureBlue), (Rect{50, 50, 10, 20}));
  EXPECT_EQ(boxOf(kPureRed), (Rect{60, 50, 20, 20}));
}

TEST_F(LabelTest, ABitmapFontPlacesGlyphsByItsDescription) {
  const std::string page = stripes({20, 20}, {kPureRed, kPureGreen});
  const std::string font = files().writablePath() + "digits.fnt";
  // The description counts in pixels, two to a unit. The advances 30 + 20 give a width of 25, and
  // the line height 60 gives 30. B starts at 30 - 4 = 26 pixels, so at 13, and ends 40 + 20 = 60
  // pixels down, so at the bottom.
  Files::writeAtomically(font, "common lineHeight=60 base=40\npage id=0 file=\"" + page.substr(page.rfind('/') + 1) +
                                   "\"\nchar id=65 x=0 y=0 width=20 height=40 xoffset=0 yoffset=0 xadvance=30\n"
                                   "char id=66 x=20 y=0 width=20 height=20 xoffset=-4 yoffset=40 xadvance=20\n");
  GlyphLabel* label = place(layer, GlyphLabel::withBitmapFont("AB", font), {.anchor = kBottomLeft});
  EXPECT_EQ(label->size(), (Size{25, 30}));
  EXPECT_EQ(boxOf(kPureRed), (Rect{0, 10, 10, 20}));
  EXPECT_EQ(boxOf(kPureGreen), (Rect{13, 0, 10, 10}));

  // The path is the same as before, so glyphs remembered from the first reading must not hide the
  // damage.
  Files::writeAtomically(font, "char id=\ncommon lineHeight=");
  EXPECT_EQ(GlyphLabel::withBitmapFont("AB", font), nullptr);
}

}  // namespace
}  // namespace sweetshop
