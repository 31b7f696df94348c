#pragma once

#include <cstdint>
#include <map>

#include "engine/Engine.h"

namespace sweetshop {

// Whether a row of characters starts at the label's origin, is centred on it or ends at it.
enum class LQImageLabelSpriteTextAlignment { kLeft, kCentre, kRight };

// A short text, as a rule a number, shown as a row of pictures, one for each character. The label has no size of its
// own. A character with no picture is left out.
class LQImageLabelSprite : public Node {
 public:
  using Alignment = LQImageLabelSpriteTextAlignment;

  static LQImageLabelSprite* node() { return make<LQImageLabelSprite>(); }

  // The picture is a file or a frame of a loaded sheet.
  void mapTextWithImageName(char character, std::string picture) { pictures_[character] = std::move(picture); }
  // Maps the ten digits to the pictures that `pattern` names with a %d, from `numberOfZero` on.
  void mapDigits(const char* pattern, int numberOfZero = 0);

  // These take effect with the next text. The anchor is that of each character, not the label's.
  void setAnchorPoint(Vec2 anchor) { characterAnchor_ = anchor; }
  void setSpace(float space) { space_ = space; }
  void setAlignment(Alignment alignment) { alignment_ = alignment; }

  virtual const std::string& getText() const { return shown_; }
  virtual void setText(std::string_view text) { setTextWithSpace(text, space_, alignment_); }
  // The space is kept for later texts, unless this one is too short to have any; the alignment is not.
  void setTextWithSpace(std::string_view text, float space, Alignment alignment = Alignment::kLeft);

  int getImageLabelCount() const { return static_cast<int>(children().size()); }

 private:
  std::map<char, std::string> pictures_;
  Vec2 characterAnchor_;
  float space_ = 0;
  Alignment alignment_ = Alignment::kLeft;
  std::string shown_;
};

// An image label for a number, which can count up or down to a new one.
class LQImageLabelSpriteFormated : public LQImageLabelSprite {
 public:
  static LQImageLabelSpriteFormated* create(Alignment alignment = Alignment::kLeft);

  // The number that the label stands for, even while it is still counting towards it.
  const std::string& getText() const override { return number_; }
  void setText(std::string_view text) override { setText(text, 0); }
  // Counts from the number set last, not from the one on show.
  void setText(std::string_view text, float seconds);

  // Shows a text without standing for it.
  void displayString(std::string_view text);

 private:
  std::string number_;
};

namespace KrUtilities {

// A counting label in the kit's own digits.
LQImageLabelSpriteFormated* font_gk_number(LQImageLabelSpriteTextAlignment alignment);

}  // namespace KrUtilities

// Has an LQImageLabelSpriteFormated show the numbers from one to another.
class LQImageLabelSpriteFromTo final : public IntervalAction {
 public:
  static std::unique_ptr<LQImageLabelSpriteFromTo> create(float seconds, std::int64_t from, std::int64_t to) {
    return std::make_unique<LQImageLabelSpriteFromTo>(seconds, from, to);
  }

  LQImageLabelSpriteFromTo(double seconds, std::int64_t from, std::int64_t to)
      : IntervalAction(seconds), from_(from), to_(to) {}

  ActionPtr reverse() const { return std::make_unique<LQImageLabelSpriteFromTo>(seconds(), to_, from_); }

 private:
  void update(float share) override;

  std::int64_t from_;
  std::int64_t to_;
};

}  // namespace sweetshop
