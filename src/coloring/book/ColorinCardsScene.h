#pragma once

#include "coloring/ResourcesLoader.h"
#include "coloring/book/BookStyle.h"
#include "coloring/book/CRPopLayer.h"

namespace sweetshop {

// An open book over the shelf: its cards, four to a page.
class ColorinCardsScene : public CRPopLayer {
 public:
  static ColorinCardsScene* create(const PomeliDraw::Book& book) { return make<ColorinCardsScene>(book); }

  explicit ColorinCardsScene(PomeliDraw::Book book) : book_(std::move(book)), style_(book_.id - 1) {}
  bool init() override;

  // Called when the picker has shrunk away, just before it removes itself.
  void onClose(Callback callback) { onClose_ = std::move(callback); }

 private:
  int pageCount() const;
  // Fills the menu with the cards of that page.
  Menu* cardsOfPage(int page, Menu* menu);
  MenuItem* cardItem(const PomeliDraw::Card& card);
  void addControls();
  void growIn();
  void cardSelectedCallback(const PomeliDraw::Card& card);
  void menuCloseCallback();

  PomeliDraw::Book book_;
  BookStyle style_;
  Ref<Layer> panel_;
  Ref<ScrollView> pages_;
  Callback onClose_;
};

}  // namespace sweetshop
