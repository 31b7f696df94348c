/*
 * Holds the samples of a sound and reshapes them in place. Mixing can lengthen a clip, and so can
 * the treatment of its ends shorten it: tidyEnds suits a sound that plays once, crossfadeEnds and
 * wrapAt one that loops.
 */
#include "bake/sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace bake {
namespace {

constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.02;
constexpr double kCrossfade = 0.25;
/// 54 dB below the peak.
constexpr float kInaudibleShare = 0.002F;

size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * Clip::kRate)); }

float share(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

Clip Clip::fromBytes(const std::string& bytes) {
  Clip clip;
  clip.samples_.resize(bytes.size() / sizeof(float));
  std::memcpy(clip.samples_.data(), bytes.data(), clip.samples_.size() * sizeof(float));
  return clip;
}

std::string Clip::bytes() const {
  return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

float Clip::peak() const {
  float peak = 0;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Clip::mean() const {
  if (samples_.empty()) return 0;
  return static_cast<float>(std::accumulate(samples_.begin(), samples_.end(), 0.0) /
                            static_cast<double>(samples_.size()));
}

void Clip::mix(const Clip& other, double start) {
  const size_t first = samplesIn(start);
  // The clip grows if it must and does not shrink; a gap before `start` is filled with silence.
  // `start` must not be negative, as the index is unsigned.
  samples_.resize(std::max(samples_.size(), first + other.samples_.size()));
  for (size_t i = 0; i < other.samples_.size(); ++i) samples_[first + i] += other.samples_[i];
}

void Clip::amplify(float gain) {
  for (float& sample : samples_) sample *= gain;
}

void Clip::normalise(float peakLimit, float averageLimit) {
  const double energy = std::inner_product(samples_.begin(), samples_.end(), samples_.begin(), 0.0);
  const auto average = static_cast<float>(std::sqrt(energy / static_cast<double>(samples_.size())));
  // The smaller gain keeps both limits: with limits of 0.32 and 0.09, a peak of 0.8 and an average
  // of 0.2 ask for 0.4 and 0.45, and 0.4 is used. Silent and empty clips stay as they are.
  if (average > 0) amplify(std::min(peakLimit / peak(), averageLimit / average));
}

void Clip::tidyEnds() {
  const float inaudible = peak() * kInaudibleShare;
  while (!samples_.empty() && std::abs(samples_.back()) < inaudible) samples_.pop_back();

  const size_t rise = std::min(samplesIn(kFadeIn), samples_.size() / 4);
  const size_t fall = std::min(samplesIn(kFadeOut), samples_.size() / 4);
  for (size_t i = 0; i < rise; ++i) samples_[i] *= share(i, rise);
  for (size_t i = 0; i < fall; ++i) samples_[samples_.size() - 1 - i] *= share(i, fall);
}

void Clip::crossfadeEnds() {
  const size_t overlap = std::min(samplesIn(kCrossfade), samples_.size() / 4);
  const size_t length = samples_.size() - overlap;
  for (size_t i = 0; i < overlap; ++i) {
    const float angle = share(i, overlap) * std::numbers::pi_v<float> / 2;
    // The squares of sine and cosine add up to 1, which keeps the loudness of a noise even. The
    // first sample becomes the one that followed the new last sample, so the seam does not jump.
    samples_[i] = samples_[i] * std::sin(angle) + samples_[length + i] * std::cos(angle);
  }
  samples_.resize(length);
}

void Clip::wrapAt(double length) {
  const size_t count = std::max<size_t>(samplesIn(length), 1);
  // The remainder folds in even a tail of several lengths: with a count of 100, samples 130 and
  // 230 both land on 30.
  for (size_t i = count; i < samples_.size(); ++i) samples_[i % count] += samples_[i];
  samples_.resize(count);
}

}  // namespace bake
