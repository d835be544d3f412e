/*
 * Sells a pack of coins and boosters at a discount that is drawn on a wheel. Start picks the
 * weights and the pack from the player's history and coin balance, and both then stay fixed while
 * the popup is open. A spin replaces the price on offer, and OnPressBuyItem charges whatever price
 * stands at that moment. The base class runs this course, while the derived class supplies the
 * tables and the ticket effect. A preference named after the event and the year records that the
 * first offer has been used.
 */
#include "meta/events/popup_season_spin_event.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/events/calendars.h"
#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "platform/preferences.h"
#include "services/analytics/app_event_manager.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr int kRichFromCoins = 50;
constexpr int kHighestRetryPrice = 5;
constexpr std::chrono::hours kCountsDownFrom{24};

using PerSector = std::array<int, WheelPopup::MaxItem>;
// Position links these arrays: weight i belongs to discount i. Each row of weights adds up to
// 10000. In the first row just the 100%, the 70% and the two 50% sectors have a weight.
constexpr PerSector kDiscounts{100, 70, 50, 40, 30, 20, 50, 10};
constexpr PerSector kFirstWeights{5000, 4000, 500, 0, 0, 0, 500, 0};
constexpr PerSector kUnder50Weights{1, 100, 2000, 3000, 1500, 900, 2000, 499};
constexpr PerSector kOver50Weights{1, 100, 450, 1500, 3000, 2500, 450, 1999};

std::array<SpinItemData, WheelPopup::MaxItem> Weighted(const PerSector& weights) {
  std::array<SpinItemData, WheelPopup::MaxItem> sectors;
  for (std::size_t i = 0; i < sectors.size(); ++i) sectors[i] = {kDiscounts[i], weights[i]};
  return sectors;
}

// One count serves the four boosters and another the three pre-game items. Pack(20, 40, 1, 2)
// holds 20 coins, one of each booster and two of each pre-game item, for 40 coins before the
// discount.
constexpr SpinDiscountItemData Pack(int coins, int price, int boostersEach, int preGameEach) {
  using enum ServerItemIndex;
  return {coins,
          price,
          {{{BoosterHammer, boostersEach},
            {BoosterHBomb, boostersEach},
            {BoosterVBomb, boostersEach},
            {BoosterCandyPack, boostersEach},
            {PreBoosterPlusMove, preGameEach},
            {PreBoosterHBomb, preGameEach},
            {PreBoosterSimpleBomb, preGameEach}}}};
}

constexpr SpinDiscountItemData kFirstPack = Pack(3, 5, 0, 1);
// Must stay in rising order of coins, because ChooseOffer runs a binary search over it.
constexpr std::array kPacks{Pack(5, 10, 1, 1),  Pack(10, 20, 1, 1),  Pack(15, 30, 1, 1), Pack(20, 40, 1, 2),
                            Pack(25, 50, 1, 2), Pack(30, 60, 1, 2),  Pack(35, 70, 1, 3), Pack(40, 80, 1, 3),
                            Pack(45, 90, 1, 3), Pack(50, 100, 1, 3), Pack(55, 110, 1, 3)};

std::string DiscountText(int percent) { return LocalizingStringManager::Formatted("{}% off", percent); }

// In single precision, cut towards zero.
int Discounted(int price, int percent) {
  // A price of 5 at 50% off comes to 2.5 and so costs 2; at 100% off it is 0.
  const float share = static_cast<float>(100 - percent) / 100.0f;
  return static_cast<int>(share * static_cast<float>(price));
}

// True means that the popup was opened and the caller need look no further. Closing that popup
// leads on to the coin shop.
bool OfferUnlessBought(BoosterPackType pack, PopupType popup) {
  if (PlayerDataManager::HasBoughtBoosterPack(pack)) return false;
  auto* popups = PopupManager::Instance();
  popups->Open(popup, {.actionCloseEvent = {popups, [] { PopupSeasonSpinEventBase::OpenCoinShop(); }},
                       .enableOverlapPopup = true});
  return true;
}

}  // namespace

void PopupSeasonSpinEventBase::Start() {
  // The first spin cannot be skipped.
  DisableBackKey = true;
  UseClosingByBlocker = false;
  eventEndDateTime = SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEventData::GetCurrentEvent());
  // Decided once, on opening: a popup opened more than 24 hours before the end keeps its
  // count-down hidden.
  ObjEventRemainTime->SetActive(eventEndDateTime - Clock::Now() <= kCountsDownFrom);
  OfferSpin(/*isFree=*/true);
  ObjDiscount->SetActive(false);
  // Has to precede ShowOffer, which draws the sectors and the pack stored here.
  ChooseOffer();
  ShowOffer();
  Popup::Start();
}

void PopupSeasonSpinEventBase::Update() {
  // Held at 0 once the event has ended, so the text shows no negative time.
  const double secondsLeft = std::max(TotalSeconds(eventEndDateTime - Clock::Now()), 0.0);
  TextEventRemainTime->SetText(Utils::GetTimeFormat(static_cast<int>(secondsLeft)));
  // Renewed at each Update while this popup is the current one, and undone in OnEventClose.
  if (PopupManager::Instance()->CurrentPopupType == m_PopupType) UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
}

void PopupSeasonSpinEventBase::OnEventClose() {
  if (IsClosed()) return;
  Popup::OnEventClose();
  UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  if (GameMain::main) GameMain::main->OnEventCloseBonusLevelClearReward();
}

std::string PopupSeasonSpinEventBase::YearlyKey() const {
  // With the year in the key, the first offer comes back in a new year.
  return eventName + std::to_string(PartsOf(Clock::Now()).year);
}

void PopupSeasonSpinEventBase::ChooseOffer() {
  if (!Prefs().GetBool(YearlyKey())) {
    spinItemData = spinItemDataFirst();
    spinRewardItemData = spinDiscountItemDataFirst();
    return;
  }
  const int coins = PlayerDataManager::Instance()->Coin;
  spinItemData = coins < kRichFromCoins ? spinItemDataUnder50Coin() : spinItemDataOver50Coin();
  // The smallest pack that holds more coins than the player does, or else the largest.
  const auto packs = spinDiscountItemData();
  // The range stops one short of the end, so a search without a match lands on the last pack; the
  // list must not be empty. The comparison is strict: 10 coins and 12 coins both lead to the
  // 15-coin pack, and 80 coins to the 55-coin one.
  const auto pack =
      std::ranges::upper_bound(packs.begin(), packs.end() - 1, coins, {}, &SpinDiscountItemData::rewardCoin);
  rewardItemIndex = static_cast<int>(pack - packs.begin());
  spinRewardItemData = *pack;
}

void PopupSeasonSpinEventBase::ShowOffer() {
  for (std::size_t i = 0; i < MaxItem; ++i)
    TextSpinItemDiscountRate[i]->SetText(DiscountText(spinItemData[i].discount));
  TextRewardCoin->SetText(fmt::format("x{}", spinRewardItemData.rewardCoin));
  for (std::size_t i = 0; const RewardItemData& item : spinRewardItemData.rewardItemDatas) {
    // The whole slot is hidden at 0, as happens to the four boosters of the first pack. Slots
    // follow the order of the items in Pack.
    ImageRewardItems[i]->Owner()->Parent()->SetActive(item.value != 0);
    ImageRewardItems[i]->sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(item.item_index);
    TextRewardItems[i++]->SetText(fmt::format("x{}", item.value));
  }
  // The full price stands until a spin brings a discount.
  saleItemPackCoinPrice = spinRewardItemData.saleCoin;
  TextSaleCoin->SetText(std::to_string(saleItemPackCoinPrice));
  TextDiscountSaleCoin->SetText(std::to_string(saleItemPackCoinPrice));
}

// ---- A spin

void PopupSeasonSpinEventBase::OnPressSpin() {
  // The first spin is free, since PayForSpin is not reached while retryCount is 0. A later one
  // costs what the spin before it worked out.
  if (enableButton && (retryCount == 0 || PayForSpin(retryCoinValue, coinCategory))) StartRoutine(waitSpinResult());
}

Routine PopupSeasonSpinEventBase::waitSpinResult() {
  Weights weights{};
  std::ranges::transform(spinItemData, weights.begin(), &SpinItemData::prob);
  co_await Spin(weights);

  const int discount = spinItemData[static_cast<std::size_t>(selectedRewardItemDataIndex)].discount;
  // retryCount still has its old value here, so the free spin is reported as 0.
  AppEventManager::Instance()->SendAppEventSeansonSpinEventCollected(
      eventName, MapData::main->gid, retryCount, selectedRewardItemDataIndex, fmt::format("{}% SALE", discount));
  // Set as soon as the wheel has stopped, ahead of the effect. Retries in this popup keep the
  // weights they began with, because ChooseOffer runs only in Start.
  Prefs().SetBool(YearlyKey(), true);
  PlayerDataManager::Instance()->dicSyncToServerEtc[YearlyKey()] = 1;
  co_await waitSpinResultEffect(discount);

  // Taken from the full price each time, so discounts do not add up and a retry can make the pack
  // dearer: at 40 coins, 70% off gives 12, and 20% off on the next spin gives 32.
  saleItemPackCoinPrice = Discounted(spinRewardItemData.saleCoin, discount);
  TextDiscountSaleCoin->SetText(std::to_string(saleItemPackCoinPrice));
  ObjDiscount->SetActive(true);
  OfferSpin(/*isFree=*/false);
  // Retries cost 1, 2, 3, 4 and 5 coins, and 5 from then on.
  retryCoinValue = std::min(++retryCount, kHighestRetryPrice);
  TextRetryCoinCount->SetText(fmt::format("x{}", retryCoinValue));
  TextDescription->SetText(LocalizingStringManager::GetLangValue("SEASON_SPIN_EVENT_DESC_RETRY"));
  Unlock();
}

// ---- The pack

void PopupSeasonSpinEventBase::OnPressBuyItem() {
  if (!enableButton) return;
  const SeasonSpinEvent season = SeasonSpinEventData::GetCurrentEvent();
  // After a 100% discount the price is 0, so a player with no coins can take the pack as well.
  if (PlayerDataManager::Instance()->Coin >= saleItemPackCoinPrice) {
    BuyPack();
  } else if ((season == SeasonSpinEvent::Christmas && !CheckOpenChristmasPackage()) ||
             (season == SeasonSpinEvent::Valentine && !CheckOpenValentinePackage())) {
    OpenCoinShop();
  }
}

void PopupSeasonSpinEventBase::BuyPack() {
  auto* player = PlayerDataManager::Instance();
  const int gid = MapData::main->gid;
  // Nothing here unlocks the popup again: the callback given to the coin effect closes it.
  Lock();
  // A purchase uses up the first offer too, whether or not a spin came before it.
  Prefs().SetBool(YearlyKey(), true);
  player->DecreaseCoin(saleItemPackCoinPrice);
  // The price is already taken, so it is added back to report the earlier balance: with 20 left
  // after paying 5, the event carries 25 and 20. It must therefore be sent before IncreaseCoin.
  AppEventManager::Instance()->SendAppEventCoinConsumed(saleItemPackCoinPrice, gid,
                                                        player->Coin + saleItemPackCoinPrice, player->Coin,
                                                        coinCategory, "CommonEventPack", rewardItemIndex + 1);
  player->IncreaseCoin(spinRewardItemData.rewardCoin);
  for (const RewardItemData& item : spinRewardItemData.rewardItemDatas) {
    player->RewardServerItem(item.item_index, item.value, ItemEarnedBy::CommonEventPack, gid);
  }
  UIManager::holdOnUpdateCoin = true;
  UIManager::Instance()->ShowGetCoinEffect(TextRewardCoin->Owner()->Parent(), {}, {this, [this] { OnEventClose(); }},
                                           spinRewardItemData.rewardCoin);
}

// Pack 2 is offered only when pack 1 has been bought. If both have been, the result is false and
// OnPressBuyItem opens the coin shop instead.
bool PopupSeasonSpinEventBase::CheckOpenChristmasPackage() {
  return OfferUnlessBought(BoosterPackType::ChristmasPack_1, PopupType::PopupBoosterChristmasPack1) ||
         OfferUnlessBought(BoosterPackType::ChristmasPack_2, PopupType::PopupBoosterChristmasPack2);
}

bool PopupSeasonSpinEventBase::CheckOpenValentinePackage() {
  return OfferUnlessBought(BoosterPackType::ValentinePack_1, PopupType::PopupBoosterValentinePack1) ||
         OfferUnlessBought(BoosterPackType::ValentinePack_2, PopupType::PopupBoosterValentinePack2);
}

void PopupSeasonSpinEventBase::OpenCoinShop() {
  const bool isDouble = PlayerDataManager::Instance()->EnabledDoubleShopCoin;
  AppEventManager::m_TempBox->coinCategory = coinCategory;
  if (isDouble) AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
  auto* ui = UIManager::Instance();
  PopupManager::Instance()->Open(
      isDouble ? PopupType::PopupCoinDoubleShop : PopupType::PopupShopCoin,
      {.actionCloseEvent = {ui, [ui] { ui->OffPopupShopCoin(); }}, .enableOverlapPopup = true});
}

// ---- The built-in wheel

auto PopupSeasonSpinEventNormal::spinItemDataFirst() const -> Sectors { return Weighted(kFirstWeights); }
auto PopupSeasonSpinEventNormal::spinItemDataUnder50Coin() const -> Sectors { return Weighted(kUnder50Weights); }
auto PopupSeasonSpinEventNormal::spinItemDataOver50Coin() const -> Sectors { return Weighted(kOver50Weights); }
SpinDiscountItemData PopupSeasonSpinEventNormal::spinDiscountItemDataFirst() const { return kFirstPack; }
// The span refers to a constant array, so it stays valid after the call.
std::span<const SpinDiscountItemData> PopupSeasonSpinEventNormal::spinDiscountItemData() const { return kPacks; }

Routine PopupSeasonSpinEventNormal::waitSpinResultEffect(int discountRate) {
  constexpr double kStampedFromScale = 2.4;
  constexpr double kStampSeconds = 0.5;
  ObjDiscountTicket->SetActive(true);
  ObjDiscountTicket->SetLocalScale(kStampedFromScale);
  Tween::Scale(ObjDiscountTicket, 1, kStampSeconds).SetEase(Ease::OutBack).OnComplete(this, [] {
    SoundSFX::Play(SFXIndex::DailyBonusGet);
  });
  TextDiscountTicket->SetText(DiscountText(discountRate));
  // Waits for one frame, not for the half second of the stamp, so the new price and the unlocking
  // come while the ticket is still moving.
  co_await NextFrame();
}

}  // namespace trellway
