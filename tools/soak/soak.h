// The soak: long seeded runs of the whole game that look for crashes, stalls and balances that change by themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trellway {

enum class SoakKind {
  Shipped,    // The bot on the shipped levels; consecutive seeds go through all of them.
  Generated,  // The bot on random levels.
  Monkey,     // The monkey in the game, on a bad network and a jumping calendar.
  Editor,     // The same in the level editor.
};

constexpr bool IsBotKind(SoakKind kind) { return kind == SoakKind::Shipped || kind == SoakKind::Generated; }

// Everything that a run does follows from its kind and its seed.
struct SoakRun {
  static constexpr int kPlays = 5;
  static constexpr int kMonkeyActions = 1000;

  SoakKind kind = SoakKind::Shipped;
  std::uint64_t seed = 0;
  // Prints the transcript as it grows, so that it also shows what led to a crash.
  bool isTraced = false;
  // Where to put a picture of the screen at a fault.
  std::filesystem::path shot;
};

struct SoakReport {
  // Each step, with the state and the analytics events that followed it.
  std::vector<std::string> transcript;
  std::optional<std::string> fault;
};

// Ends at the first fault.
SoakReport Soak(const SoakRun& run);
// Runs it twice; a difference between the two transcripts is a fault too.
SoakReport SoakTwice(const SoakRun& run);

}  // namespace trellway
