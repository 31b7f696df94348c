#pragma once

#include "coloring/Looks.h"

namespace sweetshop {

// The shelf and the card picker dress a book in one of six colour schemes.
class BookStyle {
 public:
  // Counting from 0, round and round.
  explicit BookStyle(int turn) : index_(turn % kCount) {}

  std::string plate() const { return format("coloring/ui/coloring_tus%d.png", index_ + 1); }
  std::string pickerPanel() const { return format("coloring/ui/coloring_sbg%d.png", index_ + 1); }
  Color numberColor() const { return kNumbers[index_]; }
  // A long name, as some languages give, is narrowed to the plank's width and so keeps clear of its neighbours.
  lq::Sticker* createBookTitle(std::string_view name) const {
    lq::Sticker* title = stickerTitle(name, 30, kOutlines[index_], 2);
    narrow(*title, kPlankWidth);
    return title;
  }
  static void narrow(lq::Sticker& title, float widest) {
    if (title.width() > widest) title.setScale(widest / title.width());
  }

  // The plank under a book on the shelf.
  static constexpr float kPlankWidth = 140;

 private:
  static constexpr int kCount = 6;
  static constexpr Color kOutlines[kCount] = {{46, 46, 194}, {70, 32, 176},  {40, 102, 45},
                                              {169, 64, 80}, {183, 54, 171}, {22, 38, 120}};
  static constexpr Color kNumbers[kCount] = {{0x51, 0x9B, 0xFF}, {0xA6, 0x7B, 0xFD}, {0x77, 0xD7, 0x6A},
                                             {0xF2, 0x58, 0x58}, {0xC6, 0x67, 0xF7}, {0x43, 0x53, 0xEE}};

  int index_;
};

}  // namespace sweetshop
