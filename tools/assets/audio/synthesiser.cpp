/*
 * Renders a clip by adding every note into one growing buffer and then working on the whole of it.
 * The order in Synthesise matters: the room comes before the fold so that its echoes also ring
 * into a loop's start, and scaling comes after both because they change the peak. TrimTail comes
 * last, since its threshold is meant for scaled samples. The noise is seeded from a note's
 * position, so it is the same on each run.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace trellway::audio {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5.5;
constexpr double kBendSeconds = 0.025;
constexpr double kReleaseConstants = 7;  // After this many, a note is 60 dB down.
constexpr double kHighestHertz = 12000;
constexpr double kHighestNoiseHertz = 7000;  // The filter is unstable above a sixth of the sample rate.
constexpr double kNoiseBandwidth = 0.7;

// In this time the longest echo line goes round 27 times, which brings its level down to about
// 0.0003.
constexpr double kRoomSeconds = 1.2;
// In samples, about 30 to 44 milliseconds. All are primes, so the repeats of different lines
// rarely fall together.
constexpr size_t kEchoDelays[] = {1321, 1637, 1811, 1949};
constexpr size_t kDiffuserDelays[] = {223, 557};
constexpr float kEchoFeedback = 0.74f;
constexpr float kEchoDullness = 0.35f;

constexpr float kInaudible = 0.004f;
constexpr double kFadeSeconds = 0.02;
constexpr double kLongestLoopShiftSeconds = 0.01;

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
double Hertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// White noise through a state-variable band-pass filter.
class Hiss {
 public:
  // The generator turns a seed of 0 into 1, so without the addition notes at samples 0 and 1 would
  // get the same noise.
  explicit Hiss(size_t seed) : random(seed + 1) {}

  double Next(double hertz) {
    const double tuning = 2 * std::sin(kTurn / 2 * std::min(hertz, kHighestNoiseHertz) / kSampleRate);
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    // `low` and `band` carry over from one sample to the next, which lets the frequency move
    // during a note without a break. `band` is updated from the new `low`.
    low += tuning * band;
    band += tuning * (white - low - kNoiseBandwidth * band);
    return band / std::sqrt(tuning);  // A narrow, low band would otherwise be much quieter.
  }

 private:
  std::minstd_rand random;
  double low = 0;
  double band = 0;
};

void AddNote(std::vector<float>& samples, const Note& note, double transpose) {
  const Instrument& instrument = *note.instrument;
  const size_t first = Samples(note.start);
  // A note sounds on after its written end: 0.06 seconds with a release of 0.08 lasts 0.62
  // seconds, or 27342 samples.
  const size_t count = Samples(note.seconds + instrument.release * kReleaseConstants);
  // Only ever grows the buffer, and with silence, so notes may overlap and come in any order.
  samples.resize(std::max(samples.size(), first + count));
  Hiss hiss(first);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // The slide is even in semitones, ends with the note's written length and then holds its last
    // pitch.
    const double hertz = Hertz(std::lerp(note.fromPitch, note.toPitch, std::min(time / note.seconds, 1.0)) + transpose +
                               instrument.bend * std::exp(-time / kBendSeconds) +
                               instrument.vibrato * std::sin(kTurn * kVibratoHertz * time));
    // The phase is summed sample by sample because the frequency changes; working it out from the
    // time alone would make the wave jump.
    phase += kTurn * hertz / kSampleRate;
    double value = instrument.noise > 0 ? instrument.noise * hiss.Next(hertz) : 0;
    for (const auto& [ratio, level] : instrument.partials) {
      // Keeps partials well under half the sample rate, above which they would come back as false
      // lower tones.
      if (hertz * ratio > kHighestHertz) continue;
      value += level * std::sin(phase * ratio) * std::exp(-time * instrument.damping * std::max(ratio - 1, 0.0));
    }
    // The decay runs from the start of the note, and the release is added to it once the written
    // length is over.
    const double envelope =
        std::min(time / instrument.attack, 1.0) *
        std::exp(-time / instrument.decay - std::max(time - note.seconds, 0.0) / instrument.release);
    samples[first + i] += static_cast<float>(value * envelope * note.gain);
  }
}

// Parallel echoes, smeared by all-pass filters.
void AddRoom(std::vector<float>& samples, double amount) {
  samples.resize(samples.size() + Samples(kRoomSeconds));
  std::vector<float> room(samples.size());
  for (const size_t delay : kEchoDelays) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      float& slot = line[i % delay];
      // The slot still holds what went in `delay` samples ago, so it has to be read before it is
      // overwritten below.
      room[i] += slot / std::size(kEchoDelays);
      // Mixes 65% of the echo with 35% of the previous result, so each time round loses more of
      // the high tones.
      dulled = std::lerp(slot, dulled, kEchoDullness);
      slot = samples[i] + dulled * kEchoFeedback;
    }
  }
  for (const size_t delay : kDiffuserDelays) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < room.size(); ++i) {
      const float fed = room[i] + line[i % delay] / 2;
      // The exchange stores the new value and yields the delayed one. A single 1 comes out as -0.5
      // at once and 0.75 one delay later: spread in time, with all frequencies kept at their
      // level.
      room[i] = std::exchange(line[i % delay], fed) - fed / 2;
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += room[i] * static_cast<float>(amount);
}

void Fold(std::vector<float>& samples, size_t length) {
  // The remainder lets a tail longer than the loop wrap several times: with a length of 4, sample
  // 9 is added to sample 1.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// What rings on is folded into a loop's start, so it would begin mid-sound and click wherever it is started. Turning
// it round to the quietest sample of its first moments keeps the seam where it was and moves no note audibly.
void StartQuietly(std::vector<float>& samples) {
  const auto window =
      samples.begin() + static_cast<std::ptrdiff_t>(std::min(Samples(kLongestLoopShiftSeconds), samples.size()));
  std::rotate(samples.begin(),
              std::min_element(samples.begin(), window, [](float a, float b) { return std::abs(a) < std::abs(b); }),
              samples.end());
}

void Normalise(std::vector<float>& samples, double peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return;
  for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

void TrimTail(std::vector<float>& samples) {
  while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
  const size_t fade = std::min(Samples(kFadeSeconds), samples.size());
  // The last sample is multiplied by 0, so the clip ends in exact silence.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::vector<float> Synthesise(const Clip& clip) {
  std::vector<float> samples;
  for (const Note& note : clip.notes) AddNote(samples, note, clip.transpose);
  AddRoom(samples, clip.reverb);
  if (clip.loopSeconds > 0) {
    Fold(samples, Samples(clip.loopSeconds));
    StartQuietly(samples);
  }
  Normalise(samples, clip.peak);
  // A loop is left alone, as trimming would change its length and break its rhythm.
  if (clip.loopSeconds == 0) TrimTail(samples);
  return samples;
}

}  // namespace trellway::audio
