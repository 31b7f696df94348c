#pragma once

#include "coloring/Looks.h"

namespace sweetshop {

// Called with the index, in the catalogue, of the colour or the stamp that was chosen.
using ChoiceCallback = std::function<void(int index)>;

// A menu item that shows a colour or a stamp which can be changed, and that keeps its selected look while it is the
// chosen one.
class PDChangeColorMenuItem : public MenuItem {
 public:
  struct Look {
    Node* whole;
    Node* face;  // The part that takes the colour, or holds the stamp.
  };

  // A face under a cover, with a frame round it when selected.
  static PDChangeColorMenuItem* create(std::string_view face, std::string_view cover);
  // A square of that kind.
  static PDChangeColorMenuItem* createCell() { return create("coloring_tsy.png", "coloring_tss.png"); }

  PDChangeColorMenuItem(Look normal, Look selected);

  void selected() { setChosen(true); }
  void unselected() { setChosen(false); }
  void setSelected(bool pressed) override { MenuItem::setSelected(pressed || chosen_); }

  void setColor(Color color) override;
  // A little narrower than its face, and a little wider when selected.
  void setStamp(int index);
  // A little narrower than its face in both looks: the selected one only adds its frame.
  void setSteadyStamp(int index);

  static constexpr float kStampInset = 5;
  static constexpr float kStampOverhang = 4;

 private:
  void setChosen(bool chosen);

  Ref<Node> normalFace_;
  Ref<Node> selectedFace_;
  bool chosen_ = false;
};

}  // namespace sweetshop
