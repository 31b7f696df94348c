#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// A picture as a sprite shows it: a whole texture, or a trimmed part of a sheet. All in points.
struct SpriteFrame {
  static SpriteFrame of(Texture* texture);

  Ref<Texture> texture;
  Rect source;  // In the texture, from its top-left corner.
  Rect area;    // Where that lies in the picture, from its lower-left corner.
  Size size;    // Of the picture before trimming.
  std::string name;
};

// The frames of the sheets that have been loaded. It holds no texture, so a sheet that is not in use costs no memory.
class SpriteFrameCache {
 public:
  // Its frames replace those of the same names. False when the sheet is missing or malformed.
  bool loadSheet(std::string_view name);
  void unloadSheet(std::string_view name);
  void clear() { frames_.clear(); }

  std::optional<SpriteFrame> find(std::string_view name) const;

 private:
  struct Entry {
    std::string sheet;
    std::string texture;
    Rect source;
    Rect area;
    Size size;
  };

  std::map<std::string, Entry, std::less<>> frames_;
};

SpriteFrameCache& spriteFrames();

// The frame of that name, or else the file. Nothing, and reported as missing, when it is neither.
std::optional<SpriteFrame> findPicture(std::string_view name);

// The size of that picture, in points.
Size pictureSize(std::string_view name);

}  // namespace engine
