/*
 * Builds picture file names from patterns, for the thumbnails and the full images of the topping
 * categories. A shared KrResources holds both lists of KrItems, and each item fills its own
 * pattern through print when a name is asked for.
 */
#include "kit/extras/KrResources.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace sweetshop {
namespace {

constexpr size_t kLongestName = 99;

std::optional<KrResources>& instance() { return engine::immortal<std::optional<KrResources>>(); }

}  // namespace

KrItems::KrItems(int first, int count, std::string pattern, std::string firstVariant, std::string secondVariant,
                 int middleFirst, int middleLast)
    : first_(first),
      count_(count),
      pattern_(std::move(pattern)),
      firstVariant_(std::move(firstVariant)),
      secondVariant_(std::move(secondVariant)),
      middleFirst_(middleFirst),
      middleLast_(middleLast) {}

// One field at a time, so that no pattern can read an argument that is not there.
std::string KrItems::print(std::initializer_list<int> numbers, bool useFirstVariant) const {
  // Numbers are used up in the order of the call, and left-over ones are ignored.
  // "%stp_dmz%d_%d.png" with 2, 7 and the first variant "z" gives "ztp_dmz2_7.png". With a single
  // number its second field finds nothing, and the result is empty.
  const std::string& variant = useFirstVariant ? firstVariant_ : secondVariant_;
  const int* number = numbers.begin();
  std::string name;
  for (size_t at = 0; at < pattern_.size(); ++at) {
    if (pattern_[at] != '%') {
      name += pattern_[at];
      continue;
    }
    // Digits between the percent sign and the letter belong to the field, as in "%02d". A pattern
    // that ends before the letter fails.
    const size_t end = pattern_.find_first_not_of("0123456789", at + 1);
    if (end == std::string::npos) return {};
    const std::string field = pattern_.substr(at, end + 1 - at);
    if (field == "%s" && !variant.empty()) {
      name += variant;
    } else if (field.back() == 'd' && number != numbers.end()) {
      name += engine::format(field.c_str(), *number++);
    } else {
      return {};
    }
    at = end;
  }
  return name.substr(0, kLongestName);
}

KrResources* KrResources::shareResouces() {
  if (!instance()) instance().emplace().init();
  return &*instance();
}

// Destroys the lists, so pointers and references taken from shareResouces before this must not be
// used afterwards.
void KrResources::clearResources() { instance().reset(); }

void KrResources::init() {
  // clang-format off
  thumbnails_ = {
      {1, 16, "sl_tp_dmz1_%d.png"},
      {1, 6, "sl_szsp_d%d.png"},
      {1, 8, "sl_fst%d.png"},
      {1, 16, "sl_yzjy_dmz1_%d.png"},
      {1, 8, "sl_st_%s%d.png", "z", "y"},
      {1, 6, "sl_sw_jz_%d.png"},
      {1, 4, "sl_sm_sbg%d.png"},
  };
  // Entry by entry these match the thumbnails above in order and count, so a change to one list
  // needs the same in the other.
  fullImages_ = {
      {1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5},
      {1, 6, "szsp_d%d.png"},
      {1, 8, "%sfst%d.png", "z", "y"},
      {1, 16, "%szjy_dmz%d_%d.png", "z", "y", 1, 5},
      {1, 8, "st_%s%d.png", "z", "y"},
      {1, 6, "sw_jz_%d.png"},
      {1, 4, "sm_%sbg%d.png", "h", "s"},
  };
  // clang-format on
}

}  // namespace sweetshop
