#pragma once

#include "kit/KrIAPScene.h"

namespace sweetshop {

class ColorinCardsScene;

// The way into the colouring book: a shelf of books, four to a page. It is pushed, and pops itself.
class ColorinBooksScene : public KrIAPScene {
 public:
  static Scene* scene() { return Scene::with(make<ColorinBooksScene>()); }

  bool init() override;

 private:
  void addBooks();
  void bookSelectedCallback(int position);
  void menuCloseCallback();

  Ref<ColorinCardsScene> picker_;
};

}  // namespace sweetshop
