/*
 * Plays effects and music through SDL_mixer. Decoded effects are cached by path in State, and
 * lastPlayed ties each channel to the id it was last given; pausing, stopping and asking about an
 * effect all go through channelOf(). Music has a single place of its own, apart from the channels.
 * open() brings the audio subsystem and the device up in that order, and the destructor takes them
 * down in reverse.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
// A sound that is started on every move of a finger would otherwise pile up until it hurts.
constexpr int kMostCopiesOfOneSound = 4;
constexpr int kForever = -1;
// As a channel number, -1 means the first free one to Mix_PlayChannel and all of them to
// Mix_Volume.
constexpr int kEveryChannel = -1;

using Sound = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* sound) { Mix_FreeChunk(sound); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

int copiesSounding(const Mix_Chunk* sound) {
  int copies = 0;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    // SDL_mixer counts a paused channel as playing, so paused copies have to be left out
    // separately.
    if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0 && Mix_GetChunk(channel) == sound) ++copies;
  }
  return copies;
}

void logUndecodable(const std::string& path) { logError("cannot decode %s: %s", path.c_str(), Mix_GetError()); }

}  // namespace

struct Mixer::State {
  Mix_Chunk* load(const std::string& path) {
    // A file that fails to decode keeps its empty entry, so it is tried and logged only once.
    const auto [place, isNew] = sounds.try_emplace(path);
    if (isNew) {
      place->second.reset(Mix_LoadWAV(path.c_str()));
      if (!place->second) logUndecodable(path);
    }
    return place->second.get();
  }

  std::optional<int> channelOf(EffectId id) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      // An id stays in lastPlayed after its sound ends, hence the second test. Once a channel is
      // reused, the newer id replaces the old one, which is then no longer found.
      if (lastPlayed[channel] == id && Mix_Playing(channel) != 0) return channel;
    }
    return std::nullopt;
  }

  std::unordered_map<std::string, Sound> sounds;
  std::array<EffectId, kChannelCount> lastPlayed{};
  Music music;
};

std::unique_ptr<Mixer> Mixer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logInfo("no sound: %s", SDL_GetError());
    return nullptr;
  }
  // The format is fixed to that of the packaged sounds: converting each one by itself would put a seam in its loop.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    logInfo("no sound: %s", Mix_GetError());
    // No Mixer exists yet whose destructor would undo the initialisation.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannelCount);
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : state_(std::make_unique<State>()) {}

Mixer::~Mixer() {
  // Sounds and music must be freed while the device is still open.
  state_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::setMuted(bool muted) {
  // Muting only turns the volume down; playback runs on, so unmuting joins sounds where they have
  // got to.
  const int volume = muted ? 0 : MIX_MAX_VOLUME;
  Mix_Volume(kEveryChannel, volume);
  Mix_VolumeMusic(volume);
}

void Mixer::preload(const std::string& path) { state_->load(path); }

void Mixer::play(EffectId id, const std::string& path, bool loop) {
  Mix_Chunk* sound = state_->load(path);
  // With four copies sounding, a fifth one-shot is dropped, while a loop is let through.
  if (sound == nullptr || (!loop && copiesSounding(sound) >= kMostCopiesOfOneSound)) return;
  const int channel = Mix_PlayChannel(kEveryChannel, sound, loop ? kForever : 0);
  // The channel is -1 when none is free; the id is then not recorded and isSounding() answers
  // false.
  if (channel >= 0) state_->lastPlayed[channel] = id;
}

void Mixer::setPaused(EffectId id, bool paused) {
  if (const auto channel = state_->channelOf(id)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::stop(EffectId id) {
  if (const auto channel = state_->channelOf(id)) Mix_HaltChannel(*channel);
}

bool Mixer::isSounding(EffectId id) const { return state_->channelOf(id).has_value(); }

void Mixer::playMusic(const std::string& path, bool loop) {
  // The new music is loaded before reset() frees the old one.
  state_->music.reset(Mix_LoadMUS(path.c_str()));
  if (!state_->music || Mix_PlayMusic(state_->music.get(), loop ? kForever : 0) != 0) logUndecodable(path);
}

void Mixer::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

// Freeing music that is playing also halts it.
void Mixer::stopMusic() { state_->music.reset(); }

}  // namespace engine
