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

  // The picker swallows every touch, so it scrolls its pages itself.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { pages_->onTouchMoved(touch); }
  void onTouchEnded(const Touch& touch) override { pages_->onTouchEnded(touch); }
  void onTouchLost() override { pages_->onTouchLost(); }

 private:
  int pageCount() const;
  Menu* pageOfCards(int page);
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
