#include "bake/sound/Sound.h"

#include <cmath>
#include <sstream>

#include "bake/core/Error.h"
#include "bake/sound/Studio.h"

namespace bake {
namespace {

/// Music and two effects together stay below full scale.
constexpr float kPeak = 0.32F;
/// Keeps a steady noise from being louder than a short one of the same peak.
constexpr float kAverage = 0.09F;
constexpr float kSilence = 0.0001F;
/// A sound whose samples lean further to one side than this, as a share of full scale, clicks and sounds thin.
constexpr float kMostLean = 0.01F;

/// Reads "notes INSTRUMENT TEMPO NOTES [| EFFECTS]", or else sox effects.
Sound::Layer layerOf(const std::string& text) {
  constexpr std::string_view kNotes = "notes ";
  if (!text.starts_with(kNotes)) return {.effects = words(text)};

  const size_t bar = text.find('|');
  std::istringstream terms(text.substr(kNotes.size(), bar - kNotes.size()));
  std::string instrument;
  std::string tempo;
  std::string notes;
  if (!std::getline(terms >> instrument >> tempo, notes)) throw Error("notes need an instrument, a tempo and a tune");
  instrument = instrument == "drums" ? "channel 10" : "program " + formatNumber(toNumber(instrument));
  return {.tune = "X:1\nM:none\nL:1/4\nQ:1/4=" + tempo + "\nK:C\n%%MIDI " + instrument + "\n" + notes + "|\n",
          .effects = bar == std::string::npos ? Strings() : words(text.substr(bar + 1))};
}

/// Adds the layers of "at TIME [for TABLE] = ..." or "then [PAUSE] [for TABLE] = ...".
void addLayers(Sound& sound, const Section::Entry& entry, const Variables& variables) {
  constexpr std::string_view kFor = " for ";
  const size_t table = entry.key.find(kFor);
  for (const Variables& row :
       rowsOf(table == std::string::npos ? "" : entry.key.substr(table + kFor.size()), variables)) {
    const Strings timing = words(substitute(entry.key.substr(0, table), row));
    if (timing.empty() || timing.size() > 2 || (timing[0] != "at" && timing[0] != "then")) {
      throw Error("\"" + entry.key + "\" is none of at, then, finish, level, loop, like and for");
    }
    Sound::Layer layer = layerOf(substitute(entry.value, row));
    layer.follows = timing[0] == "then";
    layer.delay = timing.size() == 2 ? toNumber(timing[1]) : 0;
    if (layer.delay < 0) throw Error("a layer cannot start at " + timing[1]);
    sound.layers.push_back(layer);
  }
}

Studio::Performance record(const Sound::Layer& layer, const Studio& studio) {
  if (layer.tune.empty()) {
    const Clip clip = studio.synthesise(layer.effects);
    return {clip, clip.duration()};
  }
  Studio::Performance performance = studio.perform(layer.tune);
  // As loud as sox's own waves, so that the two mix alike, but halved while effects may add to it.
  performance.clip.normalise(0.5F, 1);
  if (!layer.effects.empty()) performance.clip = studio.process(performance.clip, layer.effects);
  performance.clip.amplify(2);
  return performance;
}

}  // namespace

Sound Sound::fromRecipe(const Section& recipe) {
  Sound sound{.names = recipe.names};
  for (const Section::Entry& entry : recipe.entries) {
    if (entry.key == "finish") {
      sound.finish = words(substitute(entry.value, recipe.variables));
    } else if (entry.key == "level") {
      sound.level = toNumber(substitute(entry.value, recipe.variables));
    } else if (entry.key == "loop") {
      if (entry.value != "yes" && entry.value != "no") throw Error("loop is yes or no");
      sound.loops = entry.value == "yes";
    } else {
      addLayers(sound, entry, recipe.variables);
    }
  }
  return sound;
}

Sound Sound::fromTune(const Strings& lines) {
  Sound sound{.layers = {Layer{}}};
  for (const std::string& line : lines) {
    if (line.starts_with("F:")) {
      sound.names = words(line.substr(2));
    } else if (line == "%%loop") {
      sound.loops = true;
    } else if (line.starts_with("%%level ")) {
      sound.level = toNumber(words(line).back());
    }
    sound.layers.front().tune += line + "\n";
  }
  if (sound.names.empty()) throw Error("a tune needs its packaged name in an F: line");
  return sound;
}

std::string Sound::recipe() const {
  Strings lines = {join(finish, " "), formatNumber(level), loops ? "loop" : "once"};
  for (const Layer& layer : layers) {
    lines.push_back((layer.follows ? "then " : "at ") + formatNumber(layer.delay) + " " + layer.tune +
                    join(layer.effects, " "));
  }
  return join(lines, "\n");
}

Strings Sound::make() const {
  if (level > 0) throw Error("a level above 0 would leave no headroom");
  const Studio studio;
  Clip whole;
  double lastEnd = 0;
  double length = 0;
  bool hasTune = false;
  for (const Layer& layer : layers) {
    Studio::Performance take = record(layer, studio);
    // A layer that runs through a loop keeps its raw ends for the crossfade.
    const double start = (layer.follows ? lastEnd : 0) + layer.delay;
    if (!loops || start > 0) take.clip.tidyEnds();
    whole.mix(take.clip, start);
    lastEnd = start + take.length;
    length = std::max(length, lastEnd);
    hasTune = hasTune || !layer.tune.empty();
  }

  if (!finish.empty() && whole.peak() >= kSilence) {
    whole.normalise(kPeak, 1);
    whole = studio.process(whole, finish);
  }
  if (whole.peak() < kSilence) throw Error("the sound is silent");
  if (!loops) {
    whole.tidyEnds();
  } else if (hasTune) {
    whole.wrapAt(length);
  } else {
    whole.crossfadeEnds();
  }
  whole.normalise(kPeak, kAverage);
  whole.amplify(static_cast<float>(std::pow(10, level / 20)));
  if (const float mean = whole.mean(); std::abs(mean) > kMostLean) {
    throw Error("the mean of its samples is " + formatNumber(mean) + " of full scale, further from silence than " +
                formatNumber(kMostLean) + ": the wave is lopsided");
  }

  Strings files;
  for (const std::string& name : names) files.push_back(studio.encode(whole, name));
  return files;
}

}  // namespace bake
