// synthesise-audio OUTPUT_FOLDER DESCRIPTION...: writes a WAV file for each clip, and clips.tsv, their list.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "score.h"
#include "synthesiser.h"

namespace trellway::audio {
namespace {

constexpr double kQuietestRms = 0.008;
constexpr double kLoudestPeak = 0.9;
// How many samples at each end the opening and the seam are measured against.
constexpr size_t kSeamNeighbours = 64;
constexpr float kSeamAllowance = 0.002f;

float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

// A clip clicks where it starts when its first sample stands out from the steps after it, and a loop where it repeats
// when the step from its end to its start stands out from the steps on either side.
void Check(const Clip& clip, std::span<const float> samples) {
  const auto require = [&](bool holds, const char* fault) {
    if (!holds) throw std::runtime_error("the clip " + clip.name + " " + fault);
  };
  double energy = 0;
  for (const float sample : samples) {
    require(std::abs(sample) <= kLoudestPeak, "is clipped");
    energy += sample * sample;
  }
  // The size is tested first because first() and last() below need that many samples, and because
  // the mean of an empty clip would divide by zero. A clip that is too short is thus also reported
  // as silent.
  require(samples.size() > kSeamNeighbours && std::sqrt(energy / static_cast<double>(samples.size())) > kQuietestRms,
          "is silent");
  const float opening = LargestStep(samples.first(kSeamNeighbours));
  // If the largest early step is 0.01, the first sample may be up to 0.012 from zero.
  require(std::abs(samples.front()) <= opening + kSeamAllowance, "clicks where it starts");
  const float nearby = std::max(opening, LargestStep(samples.last(kSeamNeighbours)));
  // A clip that does not loop passes too: its fade ends on exactly 0, which leaves only the first
  // sample, and that has just been tested.
  require(std::abs(samples.front() - samples.back()) <= nearby + kSeamAllowance, "clicks where it repeats");
}

// Builds the whole file in memory, as both sizes in the header come from the sample count: 1000
// samples give 2036 for the file and 2000 for the data.
std::string ToWav(std::span<const float> samples) {
  constexpr int kSampleBytes = 2;
  constexpr int kHeaderBytesAfterSize = 36;
  std::string bytes;
  const auto put = [&](size_t value, int size) {
    // WAV wants the lowest byte first, whatever the machine's own order.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF";
  put(kHeaderBytesAfterSize + samples.size() * kSampleBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of this chunk.
  put(1, 2);   // PCM.
  put(1, 2);   // One channel.
  put(kSampleRate, 4);
  // Bytes a second, then bytes for one moment of all channels, then bits a sample: 88200, 2 and
  // 16.
  put(size_t{kSampleRate} * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(size_t{kSampleBytes} * 8, 2);
  bytes += "data";
  put(samples.size() * kSampleBytes, 4);
  // A negative value wraps round when it becomes a size_t, but its low two bytes are still the
  // right two's complement. 0.9 becomes 29490, stored as the bytes 32 73 in hexadecimal.
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), kSampleBytes);
  return bytes;
}

// The flush is part of the condition so that a failure to write out buffered bytes is noticed as
// well.
void Write(const std::filesystem::path& file, const std::string& bytes) {
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}

// All descriptions go into one score before anything is synthesised, so a file can use the
// instruments and groups of those before it.
void Run(const std::filesystem::path& folder, std::span<char*> descriptions) {
  Score score;
  for (const char* file : descriptions) score.Read(file);
  std::filesystem::create_directories(folder);
  std::ostringstream list;
  list << "# name, group, cap, seconds\n";
  for (const Clip& clip : score.clips) {
    const std::vector<float> samples = Synthesise(clip);
    Check(clip, samples);
    Write(folder / (clip.name + ".wav"), ToWav(samples));
    list << clip.name << '\t' << clip.group << '\t' << score.groups.at(clip.group).cap << '\t'
         << static_cast<double>(samples.size()) / kSampleRate << '\n';
  }
  // Written last: a clip that fails its check throws before the list is touched.
  Write(folder / "clips.tsv", list.str());
}

}  // namespace
}  // namespace trellway::audio

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("usage: synthesise-audio OUTPUT_FOLDER DESCRIPTION...");
  trellway::audio::Run(argv[1], {argv + 2, argv + argc});
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
