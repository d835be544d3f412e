// Where the Halloween and Saint Patrick machines differ.
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/button.h"
#include "meta/events/slot_machine.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_data_halloween_slot.h"

namespace trellway {
namespace {

PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }

std::optional<std::size_t> PayTableLineOf(const PacketDataSpecEventReward& row) {
  constexpr int kBigPrize = 100;
  constexpr int kMiddlePrize = 15;
  switch (static_cast<ServerItemIndex>(row.item_index)) {
    using enum ServerItemIndex;
    case Coin:
      if (row.item_amount >= kBigPrize) return 0;
      return row.item_amount >= kMiddlePrize ? 1 : 2;
    case PreBoosterSimpleBomb:
      return 3;
    case BoosterCandyPack:
      return 4;
    case BoosterHBomb:
      return 5;
    case BoosterVBomb:
      return 6;
    case BoosterHammer:
      return 7;
    case PreBoosterHBomb:
      return 8;
    default:
      return std::nullopt;
  }
}

}  // namespace

SlotMachine::Season PopupSlotGame::SetData() const {
  // The gauge is handed over by address, so SlotMachine counts directly in the player's data, and
  // SaveLuckyGauge has to save that same field.
  return {.serverData = ServerDataTable::Instance()->CServerDataTable.GetData<ServerDataHalloween>(),
          .userLocalData = Player().commonUserLocalData->GetData<UserLocalHalloweenTime>(),
          .luckyGauge = &Player().SlotLuckyGaugeValue,
          .spinCategory = CoinCategory::Halloween_Slot,
          .earnedBy = ItemEarnedBy::HalloweenEvent};
}

void PopupSlotGame::SaveLuckyGauge() const { Player().SaveSlotGameData(); }

void PopupSlotGame::BeforeReward() const {
  const auto item = static_cast<ServerItemIndex>(reward.item_index);
  // A paid spin's cost is already off the balance and the prize is not yet on it, so the coins won
  // are added for the second figure. Any other item adds 0.
  const int coinsWon = item == ServerItemIndex::Coin ? reward.item_amount : 0;
  const bool isFromIcon = dynamic_cast<const PopupDataHalloweenSlot*>(popupData.get()) != nullptr;
  AppEventManager::Instance()->SendAppEventHalloweenSlot(
      Player().Coin, Player().Coin + coinsWon,
      isFromIcon ? eHalloweenSlotAccessed::ICON : eHalloweenSlotAccessed::AUTOMATIC, item, reward.item_amount,
      IsFreeSpinAction ? eHalloweenSpinType::Free : eHalloweenSpinType::Coin);
}

SlotMachine::Season PopupSaintPatrick::SetData() const {
  return {.serverData = ServerDataTable::Instance()->CServerDataTable.GetData<ServerDataSaint>(),
          .userLocalData = Player().commonUserLocalData->GetData<UserLocalSaintTime>(),
          .luckyGauge = &Player().SaintSlotLuckyGaugeValue,
          .spinCategory = CoinCategory::SaintPatrick_Slot,
          .earnedBy = ItemEarnedBy::SaintPatickEvent};
}

void PopupSaintPatrick::SaveLuckyGauge() const { Player().SaveSaintSlotGameData(); }

// Unlike the base class, this leaves the button in view and only stops it from being pressed.
void PopupSaintPatrick::OfferPaidSpin(bool isOffered) { ObjButtonSpin->Get<Button>()->SetInteractable(isOffered); }

// This machine's strip has the two line bombs the other way round, and it pays what it shows.
ServerItemIndex PopupSaintPatrick::ItemPaidFor(const PacketDataSpecEventReward& row) const {
  // A BoosterHBomb row stops the reels at place 1, where this strip has the BoosterVBomb, so that
  // is what it pays. None passes through unchanged and stays a blank.
  const ServerItemIndex item = SlotMachine::ItemPaidFor(row);
  if (item == ServerItemIndex::BoosterHBomb) return ServerItemIndex::BoosterVBomb;
  return item == ServerItemIndex::BoosterVBomb ? ServerItemIndex::BoosterHBomb : item;
}

void PopupSaintPatrick::AfterSpin() {
  // A row without a line keeps the highlight where it was. The loop then lights that one line and
  // puts out the rest.
  _tableIdx = PayTableLineOf(reward).value_or(_tableIdx);
  for (std::size_t line = 0; line < _endTableEffect.size(); ++line) _endTableEffect[line]->SetActive(line == _tableIdx);
}

}  // namespace trellway
