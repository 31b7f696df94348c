#pragma once

#include <string>
#include <vector>

#include "bake/art/Bitmap.h"
#include "bake/core/Strings.h"

namespace bake {

/// Packs frames into one texture: trimmed, padded and never rotated.
class Sheet {
 public:
  /// The packaged paths of the sheet of that name: its property list, then its texture.
  static Strings outputsFor(const std::string& name);

  explicit Sheet(std::string name) : name_(std::move(name)) {}

  void add(std::string frameName, const Bitmap& picture);

  /// The contents of the files that outputsFor() names.
  Strings pack();

 private:
  struct Frame {
    std::string name;
    Bitmap trimmed;
    /// Where the trimmed pixels lie in the full picture.
    PixelRect part;
    int fullWidth;
    int fullHeight;
    int x = 0;
    int y = 0;
  };

  /// Places the frames on shelves of that width, and returns the height that they take.
  int shelve(int width);
  std::string describe() const;

  std::string name_;
  std::vector<Frame> frames_;
};

}  // namespace bake
