// The reader of XML property lists, and the sprite sheets read from them.

#include "FuzzInput.h"
#include "ValueWalk.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto value = engine::parsePropertyList(textOf(data, size))) walk(*value);

  assetFolder().write("sheet.plist", textOf(data, size));
  engine::spriteFrames().loadSheet("sheet.plist");
  engine::spriteFrames().unloadSheet("sheet.plist");
  return 0;
}
