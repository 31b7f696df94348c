/*
 * Hands out one shared texture per name, either at once with its pixels still to be fetched, or
 * after decoding in the background. `loadAsync` queues requests, and one worker at a time decodes
 * the first of them. `deliver`, called regularly, or `finishLoading`, which waits, takes the
 * result, uploads it on the calling thread and runs the callback. The worker touches no GL and no
 * shared map.
 */
#include "engine/render/TextureCache.h"

#include <SDL_thread.h>

#include <deque>
#include <fstream>
#include <future>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::optional<Image> loadPremultiplied(const std::string& name) {
  auto image = Image::load(name);
  if (image) image->premultiply();
  return image;
}

std::optional<PixelSize> measureFile(const std::string& path) {
  // Enough for all but a JPEG with a long preamble.
  std::array<char, 1024> start{};
  std::ifstream file(path, std::ios::binary);
  file.read(start.data(), start.size());
  const auto size = Image::measure({start.data(), static_cast<size_t>(file.gcount())});
  // A file shorter than the buffer is measured by what was read; when the start doesn't suffice,
  // the whole file is read.
  return size ? size : Image::measure(files().read(path).value_or(""));
}

Texture* textureOfFile(const std::string& name, PixelSize size) {
  return Texture::create(
      size, [name] { return loadPremultiplied(name); }, name);
}

}  // namespace

struct TextureCache::State {
  struct Load {
    std::string name;
    std::function<void(Texture*)> done;
  };

  void startWorker() {
    // The name is copied, since the queue may change while the thread runs.
    worker = std::async(std::launch::async, [name = loads.front().name] {
      auto image = loadPremultiplied(name);
      SDL_TLSCleanup();  // SDL keeps its last error for each thread, and frees it only for threads of its own.
      return image;
    });
  }

  std::map<std::string, Ref<Texture>, std::less<>> byName;
  std::deque<Load> loads;
  std::future<std::optional<Image>> worker;  // At work on the first load.
};

TextureCache::TextureCache() : state_(std::make_unique<State>()) {}
TextureCache::~TextureCache() = default;

Texture* TextureCache::get(std::string_view name) {
  if (const auto known = state_->byName.find(name); known != state_->byName.end()) return known->second;
  const auto path = files().find(name);
  if (!path) return nullptr;

  const std::string key(name);
  const auto size = measureFile(*path);
  if (!size) logError("%s is not a picture", key.c_str());
  // A file that can't be measured gets an empty texture without a source, so the error is logged
  // once and not at every lookup. A missing file isn't remembered.
  return state_->byName[key] = size ? textureOfFile(key, *size) : Texture::create({}, nullptr, key);
}

void TextureCache::loadAsync(std::string_view name, std::function<void(Texture*)> done) {
  state_->loads.push_back({std::string(name), std::move(done)});
  // With more than one waiting, a worker is already busy and `deliverNext` will start the next.
  if (state_->loads.size() == 1) state_->startWorker();
}

void TextureCache::deliver() {
  if (state_->loads.empty()) return;
  if (state_->worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready) deliverNext();
}

void TextureCache::finishLoading() {
  while (!state_->loads.empty()) deliverNext();
}

void TextureCache::deliverNext() {
  // Blocks until the worker is done, and empties the future for the next one.
  const std::optional<Image> image = state_->worker.get();
  const State::Load load = std::move(state_->loads.front());
  state_->loads.pop_front();
  // The queue is put in order before the callback runs, so the callback may itself call
  // `loadAsync`.
  if (!state_->loads.empty()) state_->startWorker();

  Texture* texture = nullptr;
  if (image) {
    // Takes the place of an earlier texture of that name; whoever holds a reference to the old one
    // keeps it. A failed load leaves the entry alone and passes null on.
    texture = state_->byName[load.name] = textureOfFile(load.name, image->size());
    texture->upload(*image);
  }
  load.done(texture);
}

void TextureCache::forget(std::string_view name) { state_->byName.erase(std::string(name)); }

void TextureCache::purgeUnused() {
  // A count of 1 is the cache's own reference, so a bare pointer from `get` doesn't keep a texture
  // here.
  std::erase_if(state_->byName, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

// Pending callbacks are dropped uncalled. Letting go of a future from `std::async` waits for its
// thread, so a running decode ends first.
void TextureCache::clear() { *state_ = {}; }

TextureCache& textures() { return immortal<TextureCache>(); }

}  // namespace engine
