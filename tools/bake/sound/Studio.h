#pragma once

#include <string>

#include "bake/core/Files.h"
#include "bake/core/Strings.h"
#include "bake/sound/Clip.h"

namespace bake {

/// Runs the sound programs, in a temporary folder that lasts as long as the studio.
class Studio {
 public:
  struct Performance {
    Clip clip;
    /// As written, in seconds. The clip rings on after that.
    double length = 0;
  };

  Studio();
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// What a chain of sox effects makes from nothing, and from a clip.
  Clip synthesise(const Strings& effects) const;
  Clip process(const Clip& clip, const Strings& effects) const;

  /// Plays one tune in ABC notation.
  Performance perform(const std::string& tune) const;

  /// The contents of an MP3 or a WAV file, by the ending of `name`.
  std::string encode(const Clip& clip, const std::string& name) const;

 private:
  /// Returns what the program printed; throws it when the program fails.
  std::string run(const Strings& arguments) const;
  Clip runSox(const Strings& input, const Strings& effects) const;
  /// Stores a clip, and returns the arguments with which sox reads it.
  Strings soxInputFor(const Clip& clip) const;

  Path folder_;
};

}  // namespace bake
