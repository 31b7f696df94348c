#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace sweetshop {

// The sounds of one screen: its loops by name, and the sounds it plays once. They are heard only while the screen is on
// show and nobody has left it; loops that were playing start again when it is uncovered.
class SoundLoops : public Node {
 public:
  // Starts the loop, or resumes it.
  void play(std::string_view name);
  // A sound that does not loop, such as a bell that a timer rings.
  void playOnce(std::string_view name);
  void pause(std::string_view name);
  void stop(std::string_view name);

 private:
  struct Loop {
    EffectId effect = kNoEffect;
    bool paused = false;
  };

  void onEnter() override;
  void onExit() override;
  bool isHeard();
  void sound(const std::string& name, Loop& loop);

  std::map<std::string, Loop, std::less<>> loops_;
};

}  // namespace sweetshop
