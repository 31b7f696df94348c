#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// The textures of picture files, one for each name (packaged, or an absolute path).
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();

  // Null when there is no such file. One that cannot be decoded gives a texture that draws nothing.
  Texture* get(std::string_view name);

  // Decodes on a worker and calls back in a later step, with null when the file cannot be loaded. The callback must
  // hold whatever it uses.
  void loadAsync(std::string_view name, std::function<void(Texture*)> done);
  // Calls back for the loads that have finished. The frame loop calls it.
  void deliver();
  // Waits for every load and calls back.
  void finishLoading();

  // For a file that has changed. Whoever holds the old texture keeps it.
  void forget(std::string_view name);
  // Drops the textures that nothing else holds.
  void purgeUnused();
  void clear();

 private:
  struct State;

  void deliverNext();

  std::unique_ptr<State> state_;
};

TextureCache& textures();

}  // namespace engine
