#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

// The sound card behind Audio: decodes files by their full path and plays them on its channels. A file that cannot
// be decoded is logged and stays silent.
class Mixer {
 public:
  // Null when there is no sound card.
  static std::unique_ptr<Mixer> open();
  ~Mixer();

  void setMuted(bool muted);

  void preload(const std::string& path);
  void play(EffectId id, const std::string& path, bool loop);
  void setPaused(EffectId id, bool paused);
  void stop(EffectId id);
  // Started and not yet over, even if paused.
  bool isSounding(EffectId id) const;

  void playMusic(const std::string& path, bool loop);
  void setMusicPaused(bool paused);
  void stopMusic();

 private:
  struct State;

  Mixer();

  std::unique_ptr<State> state_;
};

}  // namespace engine
