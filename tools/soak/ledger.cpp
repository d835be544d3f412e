#include "soak/ledger.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "data/player_data_manager.h"
#include "platform/preferences.h"
#include "services/analytics/app_event_common_parameters.h"
#include "session/boosters/booster_shuffle.h"
#include "session/popups/popup_bonus_level_clear_reward.h"

namespace trellway {
namespace {

// When it is used, a booster that was taken into the level goes by another name.
constexpr std::array kPreBoosterUses = {"+3 MOVE", "2*2 block +2", "3*3 block +2"};

bool Mentions(const AppEvent& event, const std::string& text) {
  return std::ranges::any_of(event.params,
                             [&](const auto& param) { return param.second == AppEvent::Parameter(text); });
}

// The kind that the event is about, if that can be in stock.
std::optional<BoosterType> BoosterOf(const AppEvent& event) {
  for (int index = 0; index < kBoosterKinds; ++index) {
    const auto kind = static_cast<BoosterType>(index);
    if (Mentions(event, AppEventCommonParameters::GetBoosterName(kind))) return kind;
  }
  for (std::size_t slot = 0; slot < kPreBoosterUses.size(); ++slot) {
    if (Mentions(event, kPreBoosterUses[slot])) return PlayerDataManager::enablePreBoosterIndexes[slot];
  }
  return std::nullopt;
}

// Opening all gift boxes has no event of its own: it shows as two boxes opened in one go.
bool OpensAllBoxes(const AppEvent& first, const AppEvent& second) {
  return first.name == "RANDOMBOX_CONVERSION_M" && second.name == first.name;
}

// The coins in a season wheel's pack are reported nowhere, so they have to be taken on trust.
bool BuysSeasonPack(const AppEvent& event) {
  const auto type = event.params.find("SPECIFIC_TYPE");
  const auto* text = type == event.params.end() ? nullptr : std::get_if<std::string>(&type->second);
  return event.name == "COIN_CONSUMED_M" && text && text->starts_with("CommonEventPack");
}

}  // namespace

Balances Balances::Live() { return {PlayerDataManager::Instance()->Coin, PlayerDataManager::Instance()->BoosterCount}; }

Balances Balances::Saved() {
  Balances saved{Prefs().GetInt("CCC")};
  for (int kind = 0; kind < kBoosterKinds; ++kind)
    saved.boosters[kind] = Prefs().GetInt(fmt::format("Booster_{}", kind), 1);
  return saved;
}

std::string Balances::Text() const { return fmt::format("{} coins and boosters {}", coins, fmt::join(boosters, " ")); }

Ledger::Ledger() : books(Balances::Live()) {}

void Ledger::Book(const AppEvent& event) {
  const int amount = static_cast<int>(event.value.value_or(0));
  // The coins of a pack or a bundle are reported twice: as one of its items, and as a purchase.
  const bool isPackItem = Mentions(event, "Package Product") || Mentions(event, "Purchased with Coins");
  if (event.name == "COIN_EARNED_M" && !isPackItem) books.coins += amount;
  if (event.name == "COIN_CONSUMED_M") books.coins -= amount;

  const auto booster = BoosterOf(event);
  if (!booster) return;
  int& stock = books.boosters[*booster];
  if (event.name == "INGAME_ITEM_EARNED_M") stock += amount;
  // Nor has the price of a shuffle that is bought on the booster bar.
  if (event.name == "INGAME_ITEM_EARNED_M" && booster == BoosterType::Shuffle &&
      Mentions(event, "Purchased with Coins")) {
    books.coins -= BoosterShuffle::itemPrice;
  }
  if (event.name == "PREBOOSTER_PURCHASED") ++stock;
  if (event.name == "ITEM_INGAME_USED_M" || event.name == "PREBOOSTER_USED") --stock;
}

void Ledger::Audit(const std::vector<AppEvent>& events) {
  for (const AppEvent& event : events) Book(event);
  if (std::ranges::adjacent_find(events, OpensAllBoxes) != events.end()) {
    books.coins -= PopupBonusLevelClearReward::PRICE_COIN_FOR_OPEN_ALL;
  }
  const Balances live = Balances::Live();
  if (std::ranges::any_of(events, BuysSeasonPack)) books.coins = std::max(books.coins, live.coins);
  const auto refuse = [&](std::string_view why) {
    throw std::runtime_error(fmt::format("the player has {}, {}", live.Text(), why));
  };
  if (live.coins < 0 || std::ranges::min(live.boosters) < 0) refuse("which is less than nothing");
  if (live != Balances::Saved()) refuse("but the save says " + Balances::Saved().Text());
  if (live != books) refuse("but the reported reasons give " + books.Text());
}

}  // namespace trellway
