/*
 * Keeps its own record of effects and music and passes each change on to the mixer when there is
 * one, so the answers to the game do not depend on a mixer. An effect's record holds only the
 * pause the game asked for; suspension is kept apart and the two are joined in setPaused().
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Object.h"
#include "engine/storage/Files.h"

namespace engine {

Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::open() {
  if (!mixer_) mixer_ = Mixer::open();
  // setMuted() may have been called before there was a mixer, when it could only store the wish.
  setMuted(muted_);
  return mixer_ != nullptr;
}

void Audio::close() {
  // The stops come before the mixer goes, so that they clear the records and still reach it.
  stopAllEffects();
  stopMusic();
  mixer_.reset();
}

void Audio::setMuted(bool muted) {
  muted_ = muted;
  if (mixer_) mixer_->setMuted(muted);
}

void Audio::suspend() {
  suspended_ = true;
  updateMixerPauses();
}

void Audio::wake() {
  suspended_ = false;
  updateMixerPauses();
}

EffectId Audio::playEffect(std::string_view name, bool loop) {
  const auto path = files().find(name);
  if (!path) return kNoEffect;
  // This has to come before the new entry is added: a one-shot that the mixer is not sounding yet
  // would be forgotten at once.
  forgetFinishedEffects();
  const EffectId id = ++lastId_;
  effects_[id] = {.loops = loop};
  if (mixer_) {
    mixer_->play(id, *path, loop);
    // An effect started during suspension is held until wake().
    mixer_->setPaused(id, suspended_);
  }
  if (observer_) observer_(name);
  return id;
}

void Audio::pauseEffect(EffectId id) { setPaused(id, true); }

void Audio::resumeEffect(EffectId id) { setPaused(id, false); }

void Audio::stopEffect(EffectId id) {
  // An id that is unknown or already stopped erases nothing and never reaches the mixer.
  if (effects_.erase(id) != 0 && mixer_) mixer_->stop(id);
}

void Audio::pauseAllEffects() {
  for (const auto& [id, effect] : effects_) pauseEffect(id);
}

void Audio::resumeAllEffects() {
  for (const auto& [id, effect] : effects_) resumeEffect(id);
}

// stopEffect() erases the entry, so the loop takes the first one afresh each time instead of
// walking the map.
void Audio::stopAllEffects() {
  while (!effects_.empty()) stopEffect(effects_.begin()->first);
}

void Audio::preloadEffect(std::string_view name) {
  const auto path = files().find(name);
  if (path && mixer_) mixer_->preload(*path);
}

int Audio::loopingEffectCount() const {
  return static_cast<int>(std::ranges::count_if(effects_, [](const auto& entry) { return entry.second.loops; }));
}

void Audio::playMusic(std::string_view name, bool loop) {
  // The old music ends even when the new file is not found.
  stopMusic();
  const auto path = files().find(name);
  if (!path) return;
  music_ = MusicState::kPlaying;
  if (mixer_) mixer_->playMusic(*path, loop);
  if (observer_) observer_(name);
}

void Audio::pauseMusic() {
  if (music_ != MusicState::kPlaying) return;
  music_ = MusicState::kPaused;
  if (mixer_) mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
  if (music_ != MusicState::kPaused) return;
  music_ = MusicState::kPlaying;
  if (mixer_) mixer_->setMusicPaused(false);
}

void Audio::stopMusic() {
  music_ = MusicState::kStopped;
  if (mixer_) mixer_->stopMusic();
}

void Audio::setPaused(EffectId id, bool paused) {
  const auto effect = effects_.find(id);
  if (effect == effects_.end()) return;
  effect->second.paused = paused;
  // An effect paused by the game stays paused on wake(), since `paused` is still true when
  // `suspended_` turns false.
  if (mixer_) mixer_->setPaused(id, paused || suspended_);
}

void Audio::updateMixerPauses() {
  for (const auto& [id, effect] : effects_) setPaused(id, effect.paused);
}

void Audio::forgetFinishedEffects() {
  std::erase_if(effects_, [this](const auto& entry) {
    const auto& [id, effect] = entry;
    // Loops stay until they are stopped. Without a mixer, one-shots last only until the next
    // effect is played.
    return !effect.loops && !(mixer_ && mixer_->isSounding(id));
  });
}

Audio& audio() { return immortal<Audio>(); }

}  // namespace engine
