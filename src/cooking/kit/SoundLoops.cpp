/*
 * Keeps the screen's loops in a map whose entries outlast the effects themselves. Starting and
 * resuming go through sound, which reads the effect id: kNoEffect means start anew, any other id
 * means resume.
 */
#include "cooking/kit/SoundLoops.h"

#include "kit/Navigation.h"

namespace sweetshop {

void SoundLoops::play(std::string_view name) {
  auto found = loops_.find(name);
  if (found == loops_.end()) found = loops_.emplace(name, Loop{}).first;
  // Cleared even while nothing is heard, so that onEnter starts a loop that was asked for earlier.
  found->second.paused = false;
  sound(found->first, found->second);
}

void SoundLoops::playOnce(std::string_view name) {
  if (isHeard()) audio().playEffect(name);
}

void SoundLoops::pause(std::string_view name) {
  const auto found = loops_.find(name);
  if (found == loops_.end()) return;
  found->second.paused = true;
  audio().pauseEffect(found->second.effect);
}

void SoundLoops::stop(std::string_view name) {
  const auto found = loops_.find(name);
  if (found == loops_.end()) return;
  audio().stopEffect(found->second.effect);
  loops_.erase(found);
}

void SoundLoops::onEnter() {
  for (auto& [name, loop] : loops_) {
    if (!loop.paused) sound(name, loop);
  }
}

void SoundLoops::onExit() {
  // The id is forgotten, so the next sound starts a new effect instead of resuming a stopped one.
  // The paused flag stays, and a paused loop remains silent on return.
  for (auto& [name, loop] : loops_) audio().stopEffect(std::exchange(loop.effect, kNoEffect));
}

bool SoundLoops::isHeard() { return isRunning() && !isLeaving(this); }

void SoundLoops::sound(const std::string& name, Loop& loop) {
  if (!isHeard()) return;
  if (loop.effect == kNoEffect) {
    loop.effect = audio().playEffect(name, true);
  } else {
    audio().resumeEffect(loop.effect);
  }
}

}  // namespace sweetshop
