// BusyHold: counts its holder in one of GameMain's busy counts until it is released or ends, however it ends.
#pragma once

#include <string_view>

#include "engine/routine.h"
#include "engine/scene/ref.h"

namespace trellway {

class GameMain;

// A routine keeps one as a local, so that being stopped, or its host dying mid-wait, lowers the count too; a chip
// keeps one as a field. Each hold has a name, so that a board that stays busy says who keeps it so.
class BusyHold {
 public:
  using Count = int GameMain::*;

  BusyHold() = default;  // Holds nothing.
  // Holds nothing while no level is being played.
  BusyHold(Count count, std::string_view name);
  BusyHold(BusyHold&& other) noexcept { *this = std::move(other); }
  BusyHold& operator=(BusyHold&& other) noexcept;
  ~BusyHold() { Release(); }

  // A hold for so many seconds, for its host to start: `StartRoutine(BusyHold::For(&GameMain::animate, "…", 1))`.
  static Routine For(Count count, std::string_view name, double seconds);

  bool IsHeld() const { return game != nullptr; }
  // Harmless when it holds nothing.
  void Release();

 private:
  Ref<GameMain> game;
  Count count = nullptr;
  std::string_view name;
  int era = 0;  // Holds taken before the counts were last reset lower nothing.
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
