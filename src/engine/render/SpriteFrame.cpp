/*
 * Turns a sheet's property list into named frames measured in points, and looks a picture up first
 * among those frames, then as a file. Loading stores just names and rectangles; `find` asks the
 * texture cache for the texture each time, so the sheet must be loaded before its frames can be
 * found.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Value.h"

namespace engine {

SpriteFrame SpriteFrame::of(Texture* texture) {
  if (!texture) return {};
  const Rect whole = Rect::of(texture->size());
  return {texture, whole, whole, whole.size(), texture->name()};
}

bool SpriteFrameCache::loadSheet(std::string_view name) {
  const auto sheet = readPropertyList(name);
  if (!sheet) return false;
  if (!(*sheet)["frames"].isDictionary() || !(*sheet)["texture"].isString()) {
    logError("%s is not a sheet", std::string(name).c_str());
    return false;
  }

  // The texture is named relative to the sheet's folder. Without a slash `rfind` gives npos, and
  // npos + 1 wraps to 0, leaving the prefix empty.
  const std::string texture = std::string(name.substr(0, name.rfind('/') + 1)) + (*sheet)["texture"].asString();
  for (const Value::Entry& frame : (*sheet)["frames"].entries()) {
    const auto points = [&frame](std::string_view key) { return frame.value[key].asFloat() / kPixelsPerPoint; };
    const Size full{points("fullWidth"), points("fullHeight")};
    const Rect source{points("x"), points("y"), points("width"), points("height")};
    // `top` counts downwards, the area upwards from the lower edge. With a full height of 100
    // pixels, top 10 and height 60, the corner lies at 50 - 5 - 30 = 15 points.
    const Vec2 corner{points("left"), full.height - points("top") - source.height};
    frames_[frame.key] = {std::string(name), texture, source, Rect::of(corner, source.size()), full};
  }
  return true;
}

void SpriteFrameCache::unloadSheet(std::string_view name) {
  // A frame since replaced by another sheet carries that sheet's name, so it stays.
  std::erase_if(frames_, [name](const auto& frame) { return frame.second.sheet == name; });
}

std::optional<SpriteFrame> SpriteFrameCache::find(std::string_view name) const {
  const auto found = frames_.find(name);
  if (found == frames_.end()) return std::nullopt;
  const Entry& entry = found->second;
  return SpriteFrame{textures().get(entry.texture), entry.source, entry.area, entry.size, found->first};
}

SpriteFrameCache& spriteFrames() { return immortal<SpriteFrameCache>(); }

std::optional<SpriteFrame> findPicture(std::string_view name) {
  if (auto frame = spriteFrames().find(name)) return frame;
  if (Texture* texture = textures().get(name)) return SpriteFrame::of(texture);
  return std::nullopt;
}

Size pictureSize(std::string_view name) { return findPicture(name).value_or(SpriteFrame{}).size; }

}  // namespace engine
