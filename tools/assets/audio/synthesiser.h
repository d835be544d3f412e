// Plays a clip's notes into samples.
#pragma once

#include <vector>

#include "score.h"

namespace trellway::audio {

constexpr int kSampleRate = 44100;

// One channel, scaled to the clip's peak. What rings on past the end of a loop is folded into its start.
std::vector<float> Synthesise(const Clip& clip);

}  // namespace trellway::audio
