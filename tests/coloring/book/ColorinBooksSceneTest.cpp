/*
 * Walks through the shelf of books, the card picker that opens over it and the way back to the
 * map. The tests act by taps and drags and judge by the texts, pictures and screen names in sight,
 * and by the calls recorded from the app. Layout tests repeat this in other windows and languages
 * and look for overlapping boxes. The final test handles a closable layer on its own, without the
 * shelf.
 */
#include "coloring/book/CRPopLayer.h"
#include "kit/LqAdBarLayer.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::Field;

class ColorinBooksSceneTest : public GameTest {
 protected:
  const Query picker = ofClass("ColorinCardsScene");
};

TEST_F(ColorinBooksSceneTest, LeadsFromTheMapToACardAndBackAgain) {
  open("MapScene");
  leaveBy("map/map_coloring.png");
  settle();
  EXPECT_THAT(texts(), ElementsAre("Dinosaurs", "Cars", "Girls", "Dogs", "1", "/2", "Coloring"));
  tap("coloring/book/book_8.png");
  EXPECT_TRUE(sees("coloring/ui/coloring_sbg2.png"));
  wait(0.6F);
  tap("coloring/card/8/3.png");
  settle();
  EXPECT_TRUE(sees("ColoringRes/dinosaur/3/x.png"));
  EXPECT_EQ(calls("showLoadingIndicator").size(), 1U);
  EXPECT_EQ(calls("hideLoadingIndicator").size(), 2U);
  EXPECT_EQ(play(), "ColorinBooksScene");
  EXPECT_EQ(play(), "MapScene");
}

TEST_F(ColorinBooksSceneTest, FromItsFirstVisitOnEveryScreenCarriesAnEmptyAdStrip) {
  const Query strip = ofClass("LqAdBarLayer");
  open("MapScene");
  wait(0.5F);
  EXPECT_FALSE(sees(strip));
  leaveBy("map/map_coloring.png");
  settle();
  wait(0.5F);
  // The strip is missing even during this first visit. It appears on the next screen, after the
  // return to the map.
  EXPECT_FALSE(sees(strip));

  EXPECT_EQ(play(), "MapScene");
  wait(0.5F);
  const auto* added = node<LqAdBarLayer>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->parent(), stage().runningScene());
  EXPECT_EQ(added->z(), 5);
  // The strip is there but takes no height as long as it holds no advertisement.
  EXPECT_EQ(added->children().front()->worldBox().height, 0);
  EXPECT_EQ(storedAfterRestart("KrIAPSceneUsingAdBarLayer"), Value(true));
}

TEST_F(ColorinBooksSceneTest, ClosesOnceHoweverOftenAsked) {
  open("ColorinBooksScene");
  // Opening the scene may record calls too, so they are dropped to leave only those made by
  // closing.
  forgetEvents();
  tap("draw_fh.png");
  wait(0.4F);
  // This second request comes while the first is still closing the scene. The single end event
  // below shows that it had no effect of its own.
  tap({43, 442});
  EXPECT_EQ(screen(), "ColorinBooksScene");
  wait(1.5F);
  EXPECT_EQ(screen(), "MapScene");
  EXPECT_THAT(calls("flurryLogEventForApp"), ElementsAre(ElementsAre(Value("coloring_book_end"), Value(false))));
}

TEST_F(ColorinBooksSceneTest, TurnsItsPagesByArrowAndByDrag) {
  open("ColorinBooksScene");
  drag({300, 225}, {10, 225});
  wait(1);
  EXPECT_THAT(texts(), ElementsAre("Cats", "Kids", "Animals", "Fruits", "2", "/2", "Coloring"));
  const auto arrows = findAll("coloring_dzan.png");
  // On the last page the forward arrow is half transparent and the back arrow is opaque, so the
  // front of the list is the one that leads back.
  EXPECT_THAT(arrows, ElementsAre(Field(&Seen::opacity, kOpaque), Field(&Seen::opacity, 128)));
  tap(arrows.front());
  wait(0.5F);
  EXPECT_TRUE(sees(text("1")) && sees(text("Dinosaurs")));
}

TEST_F(ColorinBooksSceneTest, ASwipeThatStartsOnABookOrACardTurnsThePageAndOpensNothing) {
  open("ColorinBooksScene");
  // The drag begins on a book, so the same touch could count as a tap on it. Moving this far must
  // turn the page instead, and no picker may open.
  drag("coloring/book/book_3.png", {20, 130});
  wait(1);
  EXPECT_FALSE(sees(picker));
  EXPECT_THAT(texts(), ElementsAre("Cats", "Kids", "Animals", "Fruits", "2", "/2", "Coloring"));

  tap("coloring/book/book_7.png");
  wait(0.6F);
  drag("coloring/card/7/2.png", {70, 300});
  wait(1);
  EXPECT_EQ(screen(), "ColorinBooksScene");
  EXPECT_FALSE(sees("coloring/card/7/2.png"));
  // Card 6 belongs to the next page of the picker, so seeing it proves that the drag turned the
  // page rather than merely being ignored.
  EXPECT_TRUE(sees("coloring/card/7/6.png"));
}

TEST_F(ColorinBooksSceneTest, LongTitlesKeepClearOfEachOtherAndOfThePageNumber) {
  launch({.size = {768, 1024}, .language = "ja"});
  open("ColorinBooksScene");
  settle();
  // The limits on height and width drop the heading and the titles of the page waiting beside the
  // window, which leaves the four book titles.
  std::vector<Seen> marks = findAll(ofClass("lq::Sticker").where([](const Seen& seen) {
    return seen.centre().y < 330 && seen.centre().x < windowSize().width;
  }));
  ASSERT_EQ(marks.size(), 4U);
  marks.push_back(waitFor(text("1")));
  for (std::size_t one = 0; one < marks.size(); ++one) {
    // Starting after the first index compares each pair once and no mark with itself: five marks
    // make ten pairs.
    for (std::size_t other = one + 1; other < marks.size(); ++other) {
      EXPECT_FALSE(marks[one].box.intersects(marks[other].box)) << one << " and " << other;
    }
  }
}

class ShelfInEveryWindow : public ColorinBooksSceneTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(ShelfInEveryWindow, OnBothPagesTheTitlesStandClearOfTheArrowsAndThePageNumber) {
  launch({.size = GetParam()});
  open("ColorinBooksScene");
  const Query arrows = picture("coloring_dzan.png");
  for (const std::string page : {"1", "2"}) {
    // The shelf opens on page 1, so only the second round taps an arrow, the last one found, to go
    // forward.
    if (page == "2") tap(findAll(arrows).back());
    wait(1);
    ASSERT_TRUE(sees(text(page)));
    std::vector<Seen> pager = findAll(arrows);
    pager.push_back(waitFor(text(page)));
    pager.push_back(waitFor(text("/2")));
    const std::vector<Seen> titles = findAll(ofClass("lq::Sticker").where([](const Seen& seen) {
      return seen.centre().x > 0 && seen.centre().x < windowSize().width;
    }));
    // The height is not limited here, so the heading counts along with the four book titles.
    ASSERT_EQ(titles.size(), 5U);
    for (const Seen& title : titles) {
      for (const Seen& control : pager) {
        EXPECT_FALSE(title.box.intersects(control.box))
            << testing::PrintToString(title.box) << " meets " << testing::PrintToString(control.box);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShelfInEveryWindow, testing::ValuesIn(kWindowShapes),
                         testing::PrintToStringParamName());

TEST_F(ColorinBooksSceneTest, ATitleThatFitsItsPlankIsDrawnAtItsFullWidth) {
  open("ColorinBooksScene");
  // This title is on the second page, hence the search beyond what is in sight. Its drawn box
  // equals its own size only if it was not shrunk.
  const Seen animals = waitFor(text("Animals").evenOutOfSight());
  EXPECT_FLOAT_EQ(animals.box.width, animals.size.width);
}

TEST_F(ColorinBooksSceneTest, ThePickerIsModalAndOffersOnlyTheCardsInSight) {
  open("ColorinBooksScene");
  tap("coloring/book/book_8.png");
  wait(0.6F);
  // Card 5 lies on the picker's next page. A tap where it waits, or on the button of the shelf
  // behind, must neither open a card nor leave the screen.
  const Seen hiddenCard = waitFor(picture("coloring/card/8/5.png").evenOutOfSight());
  tap(hiddenCard.at(0.1F, 0.5F));
  tap({43, 442});
  wait(1);
  ASSERT_TRUE(sees(picker));

  drag({284, 240}, {20, 240});
  wait(1);
  EXPECT_FALSE(sees("coloring/card/8/1.png"));
  // The search stays inside the picker because the shelf behind has a page number of its own.
  EXPECT_EQ(count(text("2").inside(picker)), 1);
  EXPECT_TRUE(sees("coloring/card/8/8.png"));

  tap("draw_gbbtn.png");
  waitUntilGone(picker, 0.3F);
  tap("coloring/book/book_8.png");
  EXPECT_TRUE(sees(picker));
}

TEST_F(ColorinBooksSceneTest, APopLayerClosesOnlyForATouchInItsFrame) {
  Node* layer = plainLayer();
  const Ref<CRPopLayer> pop = place(layer, make<CRPopLayer>());
  pop->setTouchFrame({0, 0, 200, 200});
  pop->setUnTouchFrame({0, 0, 50, 50});
  pop->setBackgroundSprite(place(layer, Sprite::create()));
  tap({25, 25});
  tap({250, 100});
  // Both children are still there: {25, 25} lies in the excluded frame and {250, 100} outside the
  // touch frame. {100, 100} meets both conditions, and closing then removes the background along
  // with the layer.
  EXPECT_EQ(layer->children().size(), 2U);
  tap({100, 100});
  EXPECT_TRUE(layer->children().empty());
}

}  // namespace
}  // namespace sweetshop
