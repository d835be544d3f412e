// How the lobby's map groups the levels into episodes.
#pragma once

namespace trellway {

constexpr int kLevelsPerEpisode = 20;

// Episodes are numbered from 1, and their rows in the list from 0.
constexpr int EpisodeRowOf(int level) { return (level - 1) / kLevelsPerEpisode; }
constexpr int LastLevelOf(int episodeNo) { return episodeNo * kLevelsPerEpisode; }
constexpr int FirstLevelOf(int episodeNo) { return LastLevelOf(episodeNo - 1) + 1; }

}  // namespace trellway
