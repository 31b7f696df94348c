#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSlice.h"

namespace sweetshop {

// The rounded box of every bubble, with its text in the middle. The text fades with the box.
class TextBox : public NineSlice {
 public:
  static TextBox* create(Size size, const LabelStyle& style) { return make<TextBox>(size, style); }

  TextBox(Size size, const LabelStyle& style);

  // Shows the text of that language key.
  void setKey(std::string_view key);

  void setSize(Size size) override;
  void setOpacity(int opacity) override;

 private:
  Label* label_ = nullptr;
};

}  // namespace sweetshop
