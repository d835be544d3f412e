#include "session/busy_hold.h"

#include <utility>

#include "session/game_main.h"

namespace trellway {

BusyHold::BusyHold(Count count, std::string_view name) : game(GameMain::main), count(count), name(name) {
  if (!game) return;
  era = game->busyEra;
  ++(game.Get()->*count);
  ++game->busyHolds[name];
}

BusyHold& BusyHold::operator=(BusyHold&& other) noexcept {
  if (this == &other) return *this;
  Release();
  game = std::exchange(other.game, nullptr);
  count = other.count;
  name = other.name;
  era = other.era;
  return *this;
}

Routine BusyHold::For(Count count, std::string_view name, double seconds) {
  const BusyHold hold(count, name);
  co_await Seconds(seconds);
}

void BusyHold::Release() {
  GameMain* held = std::exchange(game, nullptr).Get();
  if (!held || held->busyEra != era) return;
  --(held->*count);
  if (--held->busyHolds[name] == 0) held->busyHolds.erase(name);
}

}  // namespace trellway
