#pragma once

#include "engine/Engine.h"
#include "engine/storage/Files.h"

namespace sweetshop {

// Writes a finished picture where the host can fetch it, over the one before, and answers its path. Nothing when the
// write failed: the file then still holds the earlier picture.
inline std::optional<std::string> writePictureFile(RenderTexture& picture) {
  std::string path = files().writablePath() + "temp.jpg";
  if (!picture.save(path)) return std::nullopt;
  return path;
}

}  // namespace sweetshop
