#pragma once

#include "coloring/DropDownPanel.h"

namespace sweetshop {

// Offers to put the picture into the album or to send it. It stays open after either.
class DrawSaveMenu : public DropDownPanel {
 public:
  static DrawSaveMenu* create(Callback saveToAlbum, Callback shareWithMail) {
    return make<DrawSaveMenu>(std::move(saveToAlbum), std::move(shareWithMail));
  }

  DrawSaveMenu(Callback saveToAlbum, Callback shareWithMail);

 private:
  // To the left of the middle for a `side` of -1, to the right for 1.
  void addButton(std::string_view icon, std::string_view caption, float side, Callback onTap);
};

}  // namespace sweetshop
