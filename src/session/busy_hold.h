// BusyHold: counts its holder in one of GameMain's busy counts until it is released or ends, however it ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "engine/scene/ref.h"

namespace trellway {

class GameMain;

// What a hold keeps busy. GameMain keeps one tally of the holds by kind, and the gates read each count by its name.
enum class BusyKind : std::uint8_t {
  Animate,
  Matching,
  Rolling,
  Gravity,
  FillingMilk,
  ThrowingMove,
  ThrowingCollect,
  SpewingCandyFactory,
  LockedDrops,
};
inline constexpr std::size_t kBusyKinds = static_cast<std::size_t>(BusyKind::LockedDrops) + 1;  // The last.
using BusyTally = std::array<int, kBusyKinds>;

// One count of a tally, under the name by which it is read.
class BusyCount {
 public:
  BusyCount(BusyTally& tally, BusyKind kind) : count(tally.at(static_cast<std::size_t>(kind))) {}
  BusyCount(const BusyCount&) = delete;
  BusyCount& operator=(const BusyCount&) = delete;

  operator int() const { return count; }  // NOLINT(google-explicit-constructor)
  BusyCount& operator++() {
    ++count;
    return *this;
  }
  BusyCount& operator--() {
    --count;
    return *this;
  }

 private:
  int& count;
};

// A routine keeps one as a local, so that being stopped, or its host dying mid-wait, lowers the count too; a chip
// keeps one as a field. Each hold has a name, so that a board that stays busy says who keeps it so.
class BusyHold {
 public:
  using Count = BusyCount GameMain::*;

  BusyHold() = default;  // Holds nothing.
  // Holds nothing while no level is being played.
  BusyHold(Count count, std::string_view name);
  BusyHold(BusyHold&& other) noexcept { *this = std::move(other); }
  BusyHold& operator=(BusyHold&& other) noexcept;
  ~BusyHold() { Release(); }

  // A hold for so many seconds, for its host to start: `StartRoutine(BusyHold::For(&GameMain::animate, "…", 1))`.
  static Routine For(Count count, std::string_view name, double seconds);
  // The holds that count now, by name in alphabetical order, with how many of each there are.
  static std::vector<std::pair<std::string_view, int>> Taken(const GameMain& game);

  bool IsHeld() const { return game != nullptr; }
  // Harmless when it holds nothing.
  void Release();

 private:
  void Link(GameMain& held);
  void TakePlaceOf(BusyHold& other);
  void Unlink(GameMain& held);

  Ref<GameMain> game;
  Count count = nullptr;
  std::string_view name;
  int era = 0;  // Holds taken before the counts were last reset lower nothing.
  // The holds taken on a GameMain form a list, from its `lastHold` back to the first.
  BusyHold* previous = nullptr;
  BusyHold* next = nullptr;
};

// Whether every chip is held where it is: while any hold is taken on the count it reads, or while it is set by hand.
class DropLock {
 public:
  explicit DropLock(const int& holds) : holds(holds) {}

  operator bool() const { return holds > 0 || isSetByHand; }  // NOLINT(google-explicit-constructor)
  DropLock& operator=(bool locked) {
    isSetByHand = locked;
    return *this;
  }

 private:
  const int& holds;
  bool isSetByHand = false;
};

}  // namespace trellway
