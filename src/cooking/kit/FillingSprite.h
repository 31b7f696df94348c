#pragma once

#include "cooking/kit/MaskedLiquid.h"

namespace sweetshop {

// A liquid that rises in a vessel, or drains from it, over a given time. It is as large as the liquid's picture.
class FillingSprite : public MaskedLiquid {
 public:
  enum class FillingDirection { kFill, kDrain };

  static FillingSprite* create(std::string_view liquid, std::string_view mask, FillingDirection direction,
                               float seconds) {
    return make<FillingSprite>(liquid, mask, direction, seconds);
  }

  FillingSprite(std::string_view liquid, std::string_view mask, FillingDirection direction, float seconds)
      : MaskedLiquid(liquid, mask, pictureSize(liquid)), direction_(direction), seconds_(seconds) {}

  void start();

 private:
  FillingDirection direction_;
  float seconds_;
};

}  // namespace sweetshop
