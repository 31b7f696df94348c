#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

// Names one playing of an effect. Ids are never reused, so a stale one is simply ignored.
using EffectId = uint32_t;
constexpr EffectId kNoEffect = 0;

// Sound effects and background music, by packaged name. What the game can observe is the same with or without a
// sound card. Without one, or before open(), missing files are still reported but nothing is decoded.
class Audio {
 public:
  Audio();
  ~Audio();

  // False when there is no sound card; the game is then silent.
  bool open();
  // Stops everything and gives the sound card up.
  void close();
  void setMuted(bool muted);

  // Effects hold still while the application is in the background. Waking leaves paused effects paused.
  void suspend();
  void wake();

  // Answers kNoEffect when the file is not packaged.
  EffectId playEffect(std::string_view name, bool loop = false);
  void pauseEffect(EffectId id);
  void resumeEffect(EffectId id);
  void stopEffect(EffectId id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  // Decodes ahead of the first playing.
  void preloadEffect(std::string_view name);
  // Loops that were started and not stopped, the paused ones included.
  int loopingEffectCount() const;

  // Replaces the music and starts it from its beginning.
  void playMusic(std::string_view name, bool loop = true);
  void pauseMusic();
  // Never restarts music that was stopped.
  void resumeMusic();
  void stopMusic();
  // True from playing until stopping, except while paused.
  bool isMusicPlaying() const { return music_ == MusicState::kPlaying; }

  // Hears the name of every effect and piece of music that starts.
  void setObserver(std::function<void(std::string_view name)> observer) { observer_ = std::move(observer); }

 private:
  enum class MusicState { kStopped, kPlaying, kPaused };

  struct Effect {
    bool loops = false;
    bool paused = false;
  };

  void setPaused(EffectId id, bool paused);
  void updateMixerPauses();
  void forgetFinishedEffects();

  std::unique_ptr<Mixer> mixer_;
  std::map<EffectId, Effect> effects_;
  std::function<void(std::string_view)> observer_;
  EffectId lastId_ = kNoEffect;
  MusicState music_ = MusicState::kStopped;
  bool muted_ = false;
  bool suspended_ = false;
};

Audio& audio();

}  // namespace engine
