// Ledger: keeps its own books of the player's coins and boosters, from the reasons that the game reports.
#pragma once

#include <vector>

#include "data/booster_type.h"
#include "platform/services/social.h"

namespace trellway {

struct Balances {
  static Balances Live();
  static Balances Saved();
  bool operator==(const Balances&) const = default;
  std::string Text() const;

  int coins = 0;
  BoosterCounts boosters{};
};

class Ledger {
 public:
  // Opens the books at the live balances.
  Ledger();

  // Books the events since the last audit. Throws when the live balances differ from the books or from the save, or
  // are below zero.
  void Audit(const std::vector<AppEvent>& events);

 private:
  void Book(const AppEvent& event);

  Balances books;
};

}  // namespace trellway
