/*
 * Opens a paged menu of ten pictures and checks paging, choosing and closing in two styles. The
 * fixture is the menu's data source: the menu asks it for counts and pictures and tells it of
 * choices and events, which it stores in chosen and events for the test to compare.
 */
#include "cooking/kit/PopupSprite.h"

#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kLeft = "ui_button_y.png";
constexpr auto kRight = "ui_button_r.png";
constexpr auto kAnyItem = "zl/sg/*";

class PopupSpriteTest : public GameTest, public PopupSpriteDataSource {
 protected:
  void openMenu(PopupSprite::Style style) {
    Node* layer = plainLayer();
    Node* holder = place(layer, Layer::create());
    PopupSprite* menu = PopupSprite::spriteWithFile("uiall/ui_tcbg.jpg", style);
    menu->setDataSource(this);
    place(holder, menu, {.at = kCentre});
  }

  int itemCount(PopupSprite* /*menu*/) override { return 10; }
  int itemsPerPage(PopupSprite* /*menu*/) override { return 4; }
  std::string itemPicture(PopupSprite* /*menu*/, bool /*selected*/, int index) override {
    // Pictures are numbered from 1 and indices from 0, so index 5 shows zl_sg_sg_6.png.
    return "zl/sg/zl_sg_sg_" + std::to_string(index + 1) + ".png";
  }
  void itemChosen(PopupSprite* /*menu*/, int index) override { chosen.push_back(index); }
  void menuEvent(PopupSprite* /*menu*/, Event event) override { events.push_back(event); }

  std::vector<int> chosen;
  std::vector<Event> events;
};

TEST_F(PopupSpriteTest, TurnsPagesAndClosesOnAChoice) {
  openMenu(PopupSprite::Style::kRowsOfFour);
  EXPECT_EQ(count(kAnyItem), 4);
  EXPECT_EQ(waitFor(kAnyItem).centre().y, 250);
  EXPECT_FALSE(sees(kLeft));
  tap(kRight);
  tap(kRight);
  // Ten items at four a page make pages of 4, 4 and 2, so two turns reach the last page and the
  // right button goes.
  EXPECT_EQ(count(kAnyItem), 2);
  EXPECT_FALSE(sees(kRight));

  tap(kLeft);
  tap("zl/sg/zl_sg_sg_6.png");
  EXPECT_THAT(chosen, ElementsAre(5));
  EXPECT_THAT(events, ElementsAre(Event::kPageRight, Event::kPageRight, Event::kPageLeft));
  // A choice closes this style without sending kClosed; in the other style the close button does
  // send it.
  EXPECT_FALSE(sees(ofClass("PopupSprite")));
}

TEST_F(PopupSpriteTest, SecondStyleStaysOpenUntilClosed) {
  openMenu(PopupSprite::Style::kStaysOpen);
  EXPECT_EQ(waitFor("zl/sg/zl_sg_sg_3.png").centre(), (Vec2{134, 198}));
  tap("zl/sg/zl_sg_sg_3.png");
  tap("ui_button_x.png");
  waitUntilGone(ofClass("PopupSprite"));
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_THAT(events, ElementsAre(Event::kClosed));
}

}  // namespace
}  // namespace sweetshop
