#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake {

/// A stretch of mono sound. Times are in seconds.
class Clip {
 public:
  static constexpr int kRate = 44100;

  /// From and to raw 32-bit floats.
  static Clip fromBytes(const std::string& bytes);
  std::string bytes() const;

  double duration() const { return static_cast<double>(samples_.size()) / kRate; }
  float peak() const;
  /// The average sample: 0 for a wave that swings as far up as down.
  float mean() const;

  void mix(const Clip& other, double start);
  void amplify(float gain);

  /// Scales it as far as both its peak and its average loudness stay within these limits.
  void normalise(float peakLimit, float averageLimit);

  /// Drops the silence at its end, and fades both ends so that neither clicks.
  void tidyEnds();

  /// Makes a loop of a continuous sound, by fading its end into its start.
  void crossfadeEnds();

  /// Makes a loop of a tune: what rings on after `length` sounds over the start.
  void wrapAt(double length);

 private:
  std::vector<float> samples_;
};

}  // namespace bake
