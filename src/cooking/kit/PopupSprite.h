#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/widgets/Menu.h"

namespace sweetshop {

class PopupSprite;

class PopupSpriteDataSource {
 public:
  enum class Event { kClosed, kPageLeft, kPageRight };

  virtual int itemCount(PopupSprite* menu) = 0;
  virtual int itemsPerPage(PopupSprite* menu) = 0;
  virtual std::string itemPicture(PopupSprite* menu, bool selected, int index) = 0;
  // A chance to add to a menu item that has just been made.
  virtual void dressItem(PopupSprite* /*menu*/, MenuItem* /*item*/, int /*index*/) {}
  virtual void itemChosen(PopupSprite* menu, int index) = 0;
  virtual void menuEvent(PopupSprite* /*menu*/, Event /*event*/) {}

 protected:
  ~PopupSpriteDataSource() = default;
};

// A board with pages of cups to choose from. It lives in a layer of its own: closing it removes its parent.
class PopupSprite : public Sprite {
 public:
  enum class Style {
    kRowsOfFour = 1,
    kStaysOpen,  // Rows of two or three; a choice does not close it.
    kWide,       // Rows of four, with the arrows far apart and the close button between them.
  };

  // Null when there is no such picture.
  static PopupSprite* spriteWithFile(std::string_view board, Style style) { return make<PopupSprite>(board, style); }

  PopupSprite(std::string_view board, Style style) : Sprite(board), style_(style) {}

  // Not owned. Set it before the menu enters the scene.
  void setDataSource(PopupSpriteDataSource* source) { source_ = source; }
  void reloadData();

  void clickLeft() { turnPage(-1, PopupSpriteDataSource::Event::kPageLeft); }
  void clickRight() { turnPage(1, PopupSpriteDataSource::Event::kPageRight); }
  void clickCupMenuItem(int index);
  // Slides away, then closes.
  void popBack();
  void clickClose();
  void closeCupMenu();

 protected:
  void onEnter() override;

 private:
  void addButtons();
  MenuItem* makeItem(int index);
  void addRows(const std::vector<MenuItem*>& items, int perRow);
  void turnPage(int step, PopupSpriteDataSource::Event event);

  Style style_;
  PopupSpriteDataSource* source_ = nullptr;
  int page_ = 0;
  MenuItem* leftArrow_ = nullptr;
  MenuItem* rightArrow_ = nullptr;
  std::vector<Ref<Menu>> rows_;
};

}  // namespace sweetshop
