#pragma once

#include "engine/Engine.h"

namespace sweetshop {

class TextBox;

// The hint bubble: the text of a language key, and a little cook who looks over its edge.
class LQMessageSprite : public Sprite {
 public:
  static LQMessageSprite* spriteWithText(std::string_view key);
  // On a picture, whose size it keeps. Null when there is no such picture.
  static LQMessageSprite* spriteWithImageAndText(std::string_view image, std::string_view key);

  using Sprite::Sprite;

  void setText(std::string_view key);
  void fadeIn();
  // A bubble that is already gone stays gone.
  void fadeOut();

  void setOpacity(int opacity) override;

 private:
  void initWithText(std::string_view key);

  TextBox* box_ = nullptr;
};

}  // namespace sweetshop
