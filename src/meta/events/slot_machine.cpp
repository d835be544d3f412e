/*
 * Runs a three-reel slot machine whose prize is drawn before the reels move, so that they only act
 * out a known result. A tap goes through RunSpin, which draws a reward row, gives each reel its
 * symbol and starts runSpin. That routine stops the reels in turn, moves the lucky gauge on and
 * has waitReelMatchEffect book the prize. isSpinning and the input lock hold from the draw until
 * the booking is done. Derived classes supply the server data, the gauge and the hooks around the
 * reward.
 */
#include "meta/events/slot_machine.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/events/slot_game_reel.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_reward_items.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

// GetImageIndex returns an entry's position in kSymbols, and the reels turn that into an offset:
// Hammer, at 3, rests at 0.4.
struct Symbol {
  ServerItemIndex item;
  const char* analyticsName;
};

// In the order of the strip.
constexpr std::array<Symbol, 9> kSymbols{{
    {ServerItemIndex::BoosterShuffle, "Shuffle"},
    {ServerItemIndex::BoosterHBomb, "HBomb"},
    {ServerItemIndex::PreBoosterHBomb, "BoosterHVBomb"},
    {ServerItemIndex::BoosterHammer, "Hammer"},
    {ServerItemIndex::BoosterCandyPack, "Bomb"},
    {ServerItemIndex::Coin, "Coin"},
    {ServerItemIndex::BoosterVBomb, "VBomb"},
    {ServerItemIndex::PreBoosterPlusMove, "BoosterMove3"},
    {ServerItemIndex::PreBoosterSimpleBomb, "BoosterBomb"},
}};
constexpr int kSymbolOfUnknownItem = 1;

constexpr int kFreeTable = 1;
constexpr int kPaidTable = 2;
constexpr int kOpensSaleAtOnce = 2;
constexpr int kPlusMoveCount = 3;

constexpr double kSecondsBetweenStops = 0.8;
constexpr double kPauseBeforeReward = 0.2;
constexpr double kMatchEffectSeconds = 0.6;
constexpr double kLockAfterPrize = 1;
constexpr double kLockAfterBlank = 0.3;
constexpr double kTimerTick = 0.1;

ServerItemIndex ItemOf(const PacketDataSpecEventReward& row) { return static_cast<ServerItemIndex>(row.item_index); }

const Symbol* FindSymbol(ServerItemIndex item) {
  const auto* symbol = std::ranges::find(kSymbols, item, &Symbol::item);
  return symbol == kSymbols.end() ? nullptr : symbol;
}

// Three of a kind win an item; the number of coins tells the size of a coin prize.
std::size_t MatchingReels(const PacketDataSpecEventReward& row) {
  constexpr int kTwoCoinsFrom = 10;
  constexpr int kThreeCoinsFrom = 50;
  // 30 coins fill two reels and 5 coins one; 50 or more, like any other item, fill all three.
  if (ItemOf(row) != ServerItemIndex::Coin || row.item_amount >= kThreeCoinsFrom) return SlotMachine::kReelCount;
  return row.item_amount >= kTwoCoinsFrom ? 2 : 1;
}

SceneType CurrentScene() { return SceneControlManager::Instance()->CurrentSceneType; }

}  // namespace

void SlotMachine::Start() {
  // Comes first, as the calls below read the gauge, the price and the reward rows through season,
  // whose pointers are null until then.
  season = SetData();
  ObjReelMatchEffect->SetActive(false);
  UpdateLuckyGauge();
  SetFreeSpinObject();
  SetPayTablesCount();
  UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  if (ServerDataTable::Instance()->HalloweenAutoPopup == kOpensSaleAtOnce) OpenShopPopup();
  StartRoutine(RunFreeSpinTimer());
  AdNetworkManager::Instance()->HideBanner();
  Popup::Start();
}

void SlotMachine::Update() {
  const bool isOnTop = PopupManager::Instance()->CurrentPopupType == m_PopupType;
  ObjView->SetActive(isOnTop);
  // A shop lowers the bar as it closes, and so does a coin fly that outlasts its reward popup.
  if (isOnTop) UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
}

void SlotMachine::OnEventClose() {
  // Closing is refused while a spin runs, since its prize is not booked until the reels have
  // stopped.
  if (IsClosed() || isSpinning) return;
  if (CurrentScene() == SceneType::Lobby) AdNetworkManager::Instance()->ShowBanner();
  Popup::OnEventClose();
  if (CurrentScene() == SceneType::Game) {
    UIManager::Instance()->HideCoinCurrentMenuLayer();
  } else {
    UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  }
}

// ---- A spin

void SlotMachine::OnEventSpin() {
  auto* player = PlayerDataManager::Instance();
  const int cost = season.serverData->costCoin;
  if (player->Coin < cost) {
    OpenShopPopup();
    return;
  }
  IsFreeSpinAction = false;
  // The coins are taken only once RunSpin has drawn a reward, so an empty table costs nothing. The
  // analytics event must follow both calls: it names the new reward, and adds the cost back to
  // give the balance before the spin.
  if (!RunSpin()) return;
  player->DecreaseCoin(cost);
  AppEventManager::Instance()->SendAppEventCoinConsumed(cost, /*gid=*/0, player->Coin + cost, player->Coin,
                                                        season.spinCategory, GetAppEventCoinResultName(),
                                                        reward.item_amount);
}

void SlotMachine::OnEventFreeSpin() {
  IsFreeSpinAction = true;
  RunSpin();
}

std::vector<ProportionValue<std::size_t>> SlotMachine::DrawTable() const {
  const auto& rows = season.serverData->SpecEventReward;
  const int tableType = usesDailySpin ? kFreeTable : kPaidTable;
  std::vector<ProportionValue<std::size_t>> table;
  double total = 0;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (rows[index].table_type != tableType || rows[index].prob <= 0) continue;
    table.push_back({static_cast<double>(rows[index].prob), index});
    total += rows[index].prob;
  }
  // Turns weights into shares of one: 30 and 90 become 0.25 and 0.75. Rows without a positive
  // weight were skipped, so total is above zero whenever there is an entry.
  for (auto& entry : table) entry.Proportion /= total;
  return table;
}

// False when the event has nothing to draw.
bool SlotMachine::RunSpin() {
  // If the daily spin and a full gauge are both due, this counts as the daily one. A lucky spin
  // alone is free too, yet leaves this false and so draws from the paid table. DrawTable reads the
  // flag, so it must be set first.
  usesDailySpin = IsFreeSpinAction && season.userLocalData->IsFreeSpin;
  const auto prob = DrawTable();
  if (prob.empty()) return false;

  SoundSFX::Play(SFXIndex::SlotGameStart);
  // The lock is held from here until runSpin releases it, or OnDestroy if the popup goes first.
  // The return on an empty table must stay above, as no routine would then run to let go.
  input.Take();
  isSpinning = true;
  reward = season.serverData->SpecEventReward[ProportionValue<std::size_t>::ChooseByRandom(prob)];
  const auto resultRealValue = SetReel();
  for (std::size_t reel = 0; reel < kReelCount; ++reel) slotGameReels[reel]->StartSpin(resultRealValue[reel]);
  StartRoutine(runSpin());
  return true;
}

int SlotMachine::GetImageIndex(ServerItemIndex item) {
  const Symbol* symbol = FindSymbol(item);
  return symbol ? static_cast<int>(symbol - kSymbols.data()) : kSymbolOfUnknownItem;
}

std::array<int, SlotMachine::kReelCount> SlotMachine::SetReel() const {
  std::array<int, kReelCount> symbols{};
  // Uses the row's own item, not the one ItemPaidFor gives: a machine whose strip is ordered
  // differently shows the paid item at this same place.
  symbols.fill(GetImageIndex(ItemOf(reward)));

  std::vector<int> decoys;
  for (const Symbol& symbol : kSymbols) {
    if (symbol.item != ServerItemIndex::Coin) decoys.push_back(GetImageIndex(symbol.item));
  }
  // A row of an item that is on no reel pays nothing, so the reels must not show a win either.
  const std::size_t matching = ItemPaidFor(reward) == ServerItemIndex::None ? 0 : MatchingReels(reward);
  // Each decoy is removed once used and coins are never among them, so the leftover reels cannot
  // repeat a symbol or suggest a bigger coin prize. For 20 coins, two reels show the coin and the
  // third some other item.
  for (std::size_t reel = matching; reel < kReelCount; ++reel) {
    const auto decoy = decoys.begin() + Random::Looks().Range(0, static_cast<int>(decoys.size()));
    symbols[reel] = *decoy;
    decoys.erase(decoy);
  }
  return symbols;
}

ServerItemIndex SlotMachine::ItemPaidFor(const PacketDataSpecEventReward& row) const {
  return FindSymbol(ItemOf(row)) ? ItemOf(row) : ServerItemIndex::None;
}

Routine SlotMachine::runSpin() {
  for (const auto& reel : slotGameReels) {
    co_await Seconds(kSecondsBetweenStops);
    reel->StopSpin();
  }
  // A stopped reel still has its slowing tween to finish. StartSpin cleared isResult, so the last
  // spin's result cannot satisfy the test.
  for (const auto& reel : slotGameReels) {
    while (!reel->isResult) co_await NextFrame();
  }
  co_await Seconds(kPauseBeforeReward);

  const RewardItemData prize{ItemPaidFor(reward), reward.item_amount};
  // The lucky spin is the first step towards the next one.
  *season.luckyGauge = IsLucky() ? 1 : *season.luckyGauge + 1;
  SaveLuckyGauge();
  const RoutineHandle rewarding = StartRoutine(waitReelMatchEffect(prize));
  // The lock lasts for the longer of this pause and the booking: a blank pauses for 0.3 seconds,
  // but the effect routine alone takes 0.6.
  co_await Seconds(prize.item_index == ServerItemIndex::None ? kLockAfterBlank : kLockAfterPrize);
  // No second spin may start before this one has been booked.
  co_await rewarding;

  AfterSpin();
  isSpinning = false;
  input.Release();
}

Routine SlotMachine::waitReelMatchEffect(RewardItemData prize) {
  const bool isBlank = prize.item_index == ServerItemIndex::None;
  ObjReelMatchEffect->SetActive(!isBlank);
  if (!isBlank) SoundSFX::Play(SFXIndex::SlotGameReward);
  co_await Seconds(kMatchEffectSeconds);
  ObjReelMatchEffect->SetActive(false);

  // Must run before the prize is credited, since the Halloween machine reports the present balance
  // plus the coins won.
  BeforeReward();
  // There is nothing to show, and nothing to give.
  if (!isBlank) {
    ShowReward(prize);
    PlayerDataManager::Instance()->RewardServerItem(prize.item_index, prize.value, season.earnedBy, /*gid=*/1,
                                                    /*holdOnUpdateCoin=*/true);
  }
  // Only the daily spin is used up here; a lucky one was spent when runSpin set the gauge to 1.
  // SetFreeSpinObject comes last because it reads both.
  if (usesDailySpin) season.userLocalData->UpdateFreeSpin(false);
  UpdateLuckyGauge();
  SetFreeSpinObject();
}

void SlotMachine::ShowReward(const RewardItemData& prize) {
  auto* popup = PopupManager::Instance()->Open<PopupRewardItems>(PopupType::PopupRewardItems);
  if (prize.item_index == ServerItemIndex::PreBoosterPlusMove) {
    popup->SetData(prize.item_index, prize.value, kPlusMoveCount, /*enalbeRewardVideoAD=*/false);
  } else {
    popup->SetData(prize.item_index, prize.value);
  }
}

std::string SlotMachine::GetAppEventCoinResultName() const {
  const Symbol* symbol = FindSymbol(ItemOf(reward));
  return fmt::format("HalloweenSlot : {}", symbol ? symbol->analyticsName : "");
}

// ---- Between spins

void SlotMachine::UpdateLuckyGauge() {
  sliderLuckyGauge->SetValue(*season.luckyGauge);
  textLucyGaugeValue->SetText(fmt::format("{}/{}", *season.luckyGauge, MAX_LUCKY_GAUGE));
  textSpinCost->SetText(std::to_string(season.serverData->costCoin));
  if (ObjLucySlotMachine) ObjLucySlotMachine->SetActive(IsLucky());
  if (IsLucky()) SoundSFX::Play(SFXIndex::SlotGameLuckySlot);
}

void SlotMachine::SetFreeSpinObject() {
  const bool isFree = season.userLocalData->IsFreeSpin || IsLucky();
  ObjButtonFreeSpin->SetActive(isFree);
  OfferPaidSpin(!isFree);
}

void SlotMachine::SetPayTablesCount() {
  const auto& rows = season.serverData->SpecEventReward;
  for (const PayTableItem& line : listPayTables) {
    const PacketDataSpecEventReward* row = line.itemIndex < rows.size() ? &rows[line.itemIndex] : nullptr;
    const Sprite icon = row ? UIManager::Instance()->GetServerRewardItemTypeSprite(ItemPaidFor(*row)) : Sprite();
    line.txt->SetText(row ? fmt::format("x{}", row->item_amount) : "");
    for (std::size_t reel = 0; reel < kReelCount; ++reel) {
      line.symbols[reel]->sprite = icon;
      // A line whose index is past the last row has an empty icon, and testing that first keeps
      // the null row from being read.
      line.symbols[reel]->Owner()->SetActive(icon && reel < MatchingReels(*row));
    }
  }
}

Routine SlotMachine::RunFreeSpinTimer() {
  for (;;) {
    // Repeated on each tick so that a change in the daily spin shows while the popup is open.
    // During a spin the buttons keep their state.
    if (!isSpinning) SetFreeSpinObject();
    const std::string timeLeft = season.userLocalData->GetRemainFreeTimeToString();
    textTimer->SetText(timeLeft);
    objFreeSpinTimer->SetActive(!timeLeft.empty());
    co_await Seconds(kTimerTick);
  }
}

void SlotMachine::OpenShopPopup() const {
  if (season.userLocalData->IsSpecialShop) {
    AppEventManager::m_TempBox->coinCategory = season.spinCategory;
    PopupManager::Instance()->Open(season.serverData->NameSpecialPopup());
  } else {
    AppEventManager::m_TempBox->coinCategory = season.serverData->AppEventCoinCategory();
    PopupManager::Instance()->OpenPopupShopCoin();
  }
}

}  // namespace trellway
