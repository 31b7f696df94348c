/*
 * Makes, changes and encodes sound by running outside programs that pass files to one another in
 * the studio's folder. The public methods write their input there, start programs through `run`,
 * and read the result back as a clip or as bytes. The file names are fixed and get overwritten, so
 * calls on one studio must not overlap, and a result is read before the next call.
 */
#include "bake/sound/Studio.h"

#include <glib.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "bake/core/Error.h"

namespace bake {
namespace {

using OwnedText = std::unique_ptr<gchar, decltype(&g_free)>;

const std::string kRate = std::to_string(Clip::kRate);
const std::string kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kLongestEffect = 30;
constexpr double kTicksPerBeat = 480;
/// abc2midi ends a track a few ticks late, so a tune's length is rounded to a semiquaver.
constexpr double kLengthStep = kTicksPerBeat / 4;

Strings operator+(Strings first, const Strings& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// What matters of a MIDI file, read from the listing that mftext prints.
struct Score {
  double seconds = 0;
  /// Counting from 1.
  std::set<int> channelsWithoutInstrument;

  // Walks the listing in order and adds up the time, one tempo span after another. At 500000
  // microseconds a beat, a tick lasts 500000 / 1e6 / 480 s, so 1920 ticks take 2 s.
  explicit Score(const std::string& listing) {
    std::set<int> withInstrument;
    int lastTick = 0;
    int tempoTick = 0;
    double secondsPerTick = 0;
    for (const std::string& line : linesOf(listing)) {
      int tick = 0;
      int value = 0;
      if (std::sscanf(line.c_str(), "Time=%d", &tick) != 1) continue;
      lastTick = std::max(lastTick, tick);
      if (std::sscanf(line.c_str(), "%*s Program, chan=%d", &value) == 1) withInstrument.insert(value);
      // Catches a channel whose first note precedes its Program line; perform gives such channels
      // a program itself.
      if (std::sscanf(line.c_str(), "%*s Note on, chan=%d", &value) == 1 && !withInstrument.contains(value)) {
        channelsWithoutInstrument.insert(value);
      }
      if (std::sscanf(line.c_str(), "%*s Tempo, microseconds-per-MIDI-quarter-note=%d", &value) == 1) {
        // Closes the span up to here at the old tempo before the new one takes over.
        seconds += (tick - tempoTick) * secondsPerTick;
        tempoTick = tick;
        secondsPerTick = value / 1e6 / kTicksPerBeat;
      }
    }
    // The last span: a final tick of 1915 is rounded to 16 steps of 120, which is 1920.
    seconds += (std::round(lastTick / kLengthStep) * kLengthStep - tempoTick) * secondsPerTick;
  }
};

}  // namespace

Studio::Studio() {
  const OwnedText folder(g_dir_make_tmp("sweetshop-bake-XXXXXX", nullptr), g_free);
  if (!folder) throw Error("cannot make a temporary folder");
  folder_ = folder.get();
}

Studio::~Studio() {
  // A destructor must not throw, so a failed removal is let pass.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

Clip Studio::synthesise(const Strings& effects) const {
  // The trim ends a generator that would run for ever; a sound that reaches 30 s, even exactly, is
  // then refused.
  Clip clip = runSox({"-r", kRate, "-c", "1", "-n"}, effects + Strings{"trim", "0", std::to_string(kLongestEffect)});
  if (clip.duration() >= kLongestEffect) throw Error("the sound does not end: start with synth and a length");
  return clip;
}

Clip Studio::process(const Clip& clip, const Strings& effects) const { return runSox(soxInputFor(clip), effects); }

Studio::Performance Studio::perform(const std::string& tune) const {
  writeFile(folder_ / "tune.abc", tune);
  const std::string report = run({"abc2midi", "tune.abc", "-o", "tune.mid"});
  // Complaints from abc2midi count as failure even when its exit status is 0.
  if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos)
    throw Error(trimmed(report));
  const Score score(run({"mftext", "tune.mid"}));

  // Loading the sound font without a reset decodes only the instruments that are played, which is ten times as fast.
  std::string commands = "load " + kSoundFont + " 0\n";
  // The listing's channels count from 1 and fluidsynth's from 0, so channel 1 gives "prog 0 0".
  for (const int channel : score.channelsWithoutInstrument) commands += "prog " + std::to_string(channel - 1) + " 0\n";
  writeFile(folder_ / "commands", commands);
  if (!std::filesystem::exists(kSoundFont)) throw Error("the sound font " + kSoundFont + " is not installed");
  run(
      words("fluidsynth -niq -f commands -o synth.default-soundfont= -o player.reset-synth=0 "
            "-o synth.dynamic-sample-loading=1 -g 0.6 -O float -T raw -F played.f32 -r " +
            kRate + " tune.mid"));
  return {runSox({"-r", kRate, "-c", "2", "played.f32"}, {}), score.seconds};
}

std::string Studio::encode(const Clip& clip, const std::string& name) const {
  // Both formats start from this 16-bit WAV file; -D keeps sox from adding dither.
  run(Strings{"sox", "-V1", "-D"} + soxInputFor(clip) + Strings{"-b", "16", "-e", "signed", "sound.wav"});
  if (name.ends_with(".wav")) return readFile(folder_ / "sound.wav");
  if (!name.ends_with(".mp3")) throw Error("the name " + name + " ends in neither .mp3 nor .wav");
  // Written to a file, where lame adds the tag from which a player learns the exact length: loops need it.
  run({"lame", "--quiet", "-b", "96", "--resample", "44.1", "sound.wav", "sound.mp3"});
  return readFile(folder_ / "sound.mp3");
}

std::string Studio::run(const Strings& arguments) const {
  std::vector<gchar*> pointers;
  // GLib wants pointers that are not const. They point into `arguments`, which outlives the call,
  // and the list ends with a null.
  for (const std::string& argument : arguments) pointers.push_back(const_cast<gchar*>(argument.c_str()));
  pointers.push_back(nullptr);

  gchar* output = nullptr;
  gchar* complaints = nullptr;
  gint status = 0;
  // False means that the program could not be run; a failure of its own shows in `status`.
  if (!g_spawn_sync(folder_.c_str(), pointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                    &complaints, &status, nullptr)) {
    throw Error("cannot start " + arguments.front() + ": is it installed?");
  }
  // Error output is included, so perform finds complaints wherever they were printed.
  std::string printed = OwnedText(output, g_free).get() + std::string(OwnedText(complaints, g_free).get());
  if (status != 0) throw Error(arguments.front() + " failed: " + trimmed(printed));
  return printed;
}

Clip Studio::runSox(const Strings& input, const Strings& effects) const {
  // -R makes the noise the same in every bake.
  run(Strings{"sox", "-V1", "-R"} + input + Strings{"-r", kRate, "-c", "1", "out.f32"} + effects);
  return Clip::fromBytes(readFile(folder_ / "out.f32"));
}

Strings Studio::soxInputFor(const Clip& clip) const {
  writeFile(folder_ / "in.f32", clip.bytes());
  return {"-r", kRate, "-c", "1", "in.f32"};
}

}  // namespace bake
