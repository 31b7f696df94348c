/*
 * Finds the tunes and the recipes, parses them at once, and wraps them into jobs that make the
 * sound later. A fault in the parsing thus shows while the jobs are gathered.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/core/Error.h"
#include "bake/sound/Sound.h"

namespace bake {
namespace {

Job jobFor(const std::string& origin, const Sound& sound) {
  // The copy of `sound` keeps the job independent of the caller's variable, which is gone by the
  // time the job runs.
  return {origin, sound.names, sound.recipe(), [sound] { return sound.make(); }};
}

/// The lines of each tune, from its X: line on.
std::vector<Strings> tunesIn(const Path& file) {
  std::vector<Strings> tunes;
  for (const std::string& line : linesOf(readFile(file))) {
    if (line.starts_with("X:")) tunes.emplace_back();
    // Lines ahead of the first X: are skipped.
    if (!tunes.empty() && !line.empty()) tunes.back().push_back(line);
  }
  return tunes;
}

}  // namespace

Jobs soundJobs(const Path& sources) {
  Jobs jobs;
  for (const Path& file : filesUnder(sources / "sound", ".abc")) {
    for (const Strings& tune : tunesIn(file)) {
      const std::string origin = file.lexically_relative(sources).string() + ": " + tune.front();
      jobs.push_back(jobFor(origin, at(origin, [&] { return Sound::fromTune(tune); })));
    }
  }
  for (const Section& recipe : sectionsUnder(sources, "sound")) {
    jobs.push_back(jobFor(recipe.origin, at(recipe.origin, [&] { return Sound::fromRecipe(recipe); })));
  }
  return jobs;
}

}  // namespace bake
