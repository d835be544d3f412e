/*
 * Raises a count of GameMain for as long as a hold lasts and links the holds into a list that ends
 * at `lastHold`. Each hold keeps the `busyEra` in which it was taken: one of era 2 released in era
 * 3 leaves the list but lowers nothing. A move passes on the place in the list and leaves the
 * count alone.
 */
#include "session/busy_hold.h"

#include <map>

#include "session/game_main.h"

namespace trellway {

BusyHold::BusyHold(Count count, std::string_view name) : game(GameMain::main), count(count), name(name) {
  if (!game) return;
  era = game->busyEra;
  ++(game.Get()->*count);
  Link(*game);
}

BusyHold& BusyHold::operator=(BusyHold&& other) noexcept {
  if (this == &other) return *this;
  Release();
  count = other.count;
  name = other.name;
  era = other.era;
  if (other.game) TakePlaceOf(other);
  other.game = nullptr;
  return *this;
}

Routine BusyHold::For(Count count, std::string_view name, double seconds) {
  // Needs a name, since a temporary would be released before the wait.
  const BusyHold hold(count, name);
  co_await Seconds(seconds);
}

std::vector<std::pair<std::string_view, int>> BusyHold::Taken(const GameMain& game) {
  std::map<std::string_view, int> byName;
  for (const BusyHold* hold = game.lastHold; hold; hold = hold->previous) {
    if (hold->era == game.busyEra) ++byName[hold->name];
  }
  return {byName.begin(), byName.end()};
}

void BusyHold::Release() {
  // Emptied first, so a second Release, or the destructor after it, finds null and returns.
  GameMain* held = std::exchange(game, nullptr).Get();
  if (!held) return;
  Unlink(*held);
  if (held->busyEra == era) --(held->*count);
}

void BusyHold::Link(GameMain& held) {
  previous = std::exchange(held.lastHold, this);
  next = nullptr;
  if (previous) previous->next = this;
}

void BusyHold::TakePlaceOf(BusyHold& other) {
  game = other.game;
  previous = std::exchange(other.previous, nullptr);
  next = std::exchange(other.next, nullptr);
  // If B between A and C moves to D, both neighbours now point to D. If B was the newest,
  // `lastHold` does.
  if (previous) previous->next = this;
  (next ? next->previous : game->lastHold) = this;
}

void BusyHold::Unlink(GameMain& held) {
  if (previous) previous->next = next;
  (next ? next->previous : held.lastHold) = previous;
  previous = next = nullptr;
}

}  // namespace trellway
