/*
 * Takes a gift box from the press to the reward. A press goes through OnOpenRewardBox or
 * OnOpenAll, which settle the price, to the routine openAnimationBox, which draws the reward,
 * reports it, books it and then shows it. remainRewardBoxCount decides whether the next box is
 * free and when two may be opened together, and isAnimate shuts out presses while a box opens.
 * OfferClosedBoxes ends each round by putting the boxes that are left on sale.
 */
#include "session/popups/popup_bonus_level_clear_reward.h"

#include <numeric>

#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "services/analytics/app_event_manager.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using Box = PopupBonusLevelClearReward::Box;

// The last number of a row is its weight. The weights add up to 1000, so each is a chance in
// thousandths: 2 coins come up in 30% of the draws, 20 coins in 0.1%.
constexpr RewardBoxProbData listProbTable[] = {
    {ServerItemIndex::Coin, 2, 300},
    {ServerItemIndex::Coin, 3, 100},
    {ServerItemIndex::Coin, 5, 30},
    {ServerItemIndex::Coin, 10, 1},
    {ServerItemIndex::Coin, 20, 1},
    {ServerItemIndex::BoosterHammer, 1, 45},
    {ServerItemIndex::BoosterVBomb, 1, 20},
    {ServerItemIndex::BoosterHBomb, 1, 20},
    {ServerItemIndex::BoosterCandyPack, 1, 3},
    {ServerItemIndex::PreBoosterPlusMove, 1, 160},
    {ServerItemIndex::PreBoosterHBomb, 1, 160},
    {ServerItemIndex::PreBoosterSimpleBomb, 1, 160},
};
// Summed from the table, so that a changed row needs no second edit.
constexpr int totalDiceValue = std::accumulate(std::begin(listProbTable), std::end(listProbTable), 0,
                                               [](int sum, const RewardBoxProbData& row) { return sum + row.prob; });

constexpr const char* kOpenedBoxName = "blank";
// All boxes but the free one, 3 - 1, so it has to follow kBoxCount.
constexpr int kBoxesOpenedTogether = 2;
constexpr double kOpeningSeconds = 1.7;
constexpr double kRewardStartScale = 2.4;
constexpr double kRewardBounceSeconds = 0.6;
constexpr double kAfterRewardSeconds = 0.4;

constexpr Vec2 kAdTagSize{226, 76};
constexpr Vec2 kAdIconSize{109, 75.5};
constexpr Vec2 kAdIconPlace{-60.6, 1.7};
constexpr double kAdIconScale = 0.5;
constexpr Vec2 kAdLabelInset{75, 2};

// The name is the mark of an opened box, and TakeLidOff sets it. There is no separate flag to keep
// in step.
bool IsShut(const Box& box) { return box.ObjRewardBox->Name() != kOpenedBoxName; }
Object* PriceTag(const Box& box) { return box.TextPriceCoin->Owner()->Parent(); }

RewardBoxProbData DrawReward() {
  int dice = Random::Range(0, totalDiceValue);
  // Takes the weights off the dice row by row until it falls below zero. A dice of 350 becomes 50
  // at the first row and -50 at the second, which gives 3 coins. The dice must stay below
  // totalDiceValue, or no row would be found.
  return *std::ranges::find_if(listProbTable, [&dice](const RewardBoxProbData& row) { return (dice -= row.prob) < 0; });
}

void ShowReward(const Template& recipe, const Object* box, const RewardBoxProbData& reward) {
  Object* item = Instantiate(recipe, box->Parent());
  // The reward takes over the box's rank among its siblings as well as its position.
  item->SetSiblingIndex(box->SiblingIndex());
  item->SetLocalPosition(box->LocalPosition());
  item->GetInChildren<Image>()->sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(reward.item_index);
  item->GetInChildren<Text>()->SetText(PlayerDataManager::GetRewardCountValue(ServerItemIndex::None, reward.value));
  // Read before the item is enlarged, since this is the scale at which the bounce ends.
  const Vec2 restingScale = item->LocalScale();
  item->SetLocalScale(kRewardStartScale);
  Tween::Scale(item, restingScale, kRewardBounceSeconds).SetEase(Ease::OutBounce);
}

// Opens the coin shop for a player who has too few.
bool Pay(int price) {
  auto* player = PlayerDataManager::Instance();
  if (player->Coin < price) {
    PopupManager::Instance()->OpenPopupShopCoin();
    return false;
  }
  player->DecreaseCoin(price);
  return true;
}

}  // namespace

void PopupBonusLevelClearReward::Start() {
  // Has to be known before the loop, because ShowPrice chooses between coins and an ad by it.
  IsPriceTypeAD = PlayerDataManager::Instance()->IsHighLevelNonPayingUser();
  Popup::Start();
  for (const Box& box : boxes) {
    ShowPrice(box);
    // The tags are filled in but stay hidden while the first box is free; OfferClosedBoxes brings
    // them out.
    PriceTag(box)->SetActive(false);
    box.ObjRewardBoxOpenAnimation->SetActive(false);
    box.EnhancedEffect->SetActive(false);
  }
  ObjCloseButton->SetActive(false);
  buttonOpenAll->SetActive(false);
}

void PopupBonusLevelClearReward::ShowPrice(const Box& box) const {
  if (!IsPriceTypeAD) {
    box.TextPriceCoin->SetText(std::to_string(PRICE_COIN_FOR_OPEN));
    return;
  }
  LocalizingStringManager::SetLangValue(box.TextPriceCoin, "BUTTON_AD_VIEW");
  Object* label = box.TextPriceCoin->Owner();
  // Moves only one corner of the label, which makes room for the ad icon, and keeps the other
  // where the template has it.
  label->SetOffsets(kAdLabelInset, label->OffsetMax());
  Object* icon = PriceTag(box)->SetSize(kAdTagSize)->Child(0);
  icon->Get<Image>()->sprite = iconPrice;
  icon->SetSize(kAdIconSize)->SetAnchoredPosition(kAdIconPlace)->SetLocalScale(kAdIconScale);
}

void PopupBonusLevelClearReward::OnOpenRewardBox(Object* pressedObj) {
  if (isAnimate) return;
  // A full count means that nothing has been opened yet, so this box is free.
  if (remainRewardBoxCount == kBoxCount) {
    OpenRewardBox(pressedObj, /*openByCoin=*/false);
  } else if (IsPriceTypeAD) {
    // The ad may outlast the press, so the box is kept in a Ref for the callback.
    AdNetworkManager::Instance()->ShowRewardAVIAd(
        {this, [this, box = Ref<Object>(pressedObj)](bool) { OpenRewardBox(box, /*openByCoin=*/false); }});
  } else if (const Preferences::Hold together = Prefs().HoldSaves(); Pay(PRICE_COIN_FOR_OPEN)) {
    // Read after Pay, so the earlier balance is the sum: of 10 coins 7 are left, and 7 + 3 is
    // reported beside 7. The hold from the condition lasts to the end of this branch, and
    // OpenRewardBox takes one of its own before that, so no write falls between price and reward.
    const int coins = PlayerDataManager::Instance()->Coin;
    AppEventManager::Instance()->SendAppEventCoinConsumed(
        PRICE_COIN_FOR_OPEN, MapData::main->gid, coins + PRICE_COIN_FOR_OPEN, coins, CoinCategory::BonusBox, "", 0);
    OpenRewardBox(pressedObj, /*openByCoin=*/true);
  }
}

void PopupBonusLevelClearReward::OpenRewardBox(Object* pressedObj, bool openByCoin) {
  const auto box =
      std::ranges::find_if(boxes, [pressedObj](const Box& each) { return each.ObjRewardBox == pressedObj; });
  if (box == boxes.end() || !IsShut(*box)) return;
  // Has to come before the count goes down, as it belongs to the first box alone. OnEventClose
  // takes the layer away again.
  if (remainRewardBoxCount == kBoxCount) UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  --remainRewardBoxCount;
  StartRoutine(openAnimationBox(
      *box,
      {.previousCoin = PlayerDataManager::Instance()->Coin, .openByCoin = openByCoin, .saves = Prefs().HoldSaves()}));
}

void PopupBonusLevelClearReward::OnOpenAll() {
  const int previousCoin = PlayerDataManager::Instance()->Coin;
  const Preferences::Hold together = Prefs().HoldSaves();
  // Pay stands last, so that a press refused for another reason costs nothing.
  if (isAnimate || remainRewardBoxCount != kBoxesOpenedTogether || !Pay(PRICE_COIN_FOR_OPEN_ALL)) return;
  // Set before the routines start, since they read it for their reports and for what to offer
  // next.
  remainRewardBoxCount = 0;
  int started = 0;
  for (const Box& box : boxes) {
    if (!IsShut(box)) continue;
    // Marks the second of the two, so that the joint report goes out once.
    const bool isLast = ++started == kBoxesOpenedTogether;
    StartRoutine(openAnimationBox(
        box, {.previousCoin = previousCoin, .openByCoin = true, .isLast = isLast, .saves = Prefs().HoldSaves()}));
  }
}

void PopupBonusLevelClearReward::TakeLidOff(const Box& box) {
  PriceTag(box)->SetActive(false);
  box.TextPriceCoin->SetText("");
  box.ObjRewardBox->SetName(kOpenedBoxName);
  box.ObjRewardBox->SetActive(false);
  box.ObjRewardBoxOpenAnimation->SetActive(true);
}

// Box and opening come by value: the routine goes on after its caller has returned, when
// references to the caller's temporaries would be dead.
Routine PopupBonusLevelClearReward::openAnimationBox(Box box, Opening opening) {
  isAnimate = true;
  TakeLidOff(box);
  buttonOpenAll->SetActive(false);
  const RewardBoxProbData reward = DrawReward();
  const auto report = [&](bool allOpen) {
    AppEventManager::Instance()->SendAppEventRandomBoxResult(kBoxCount + 1 - remainRewardBoxCount, MapData::main->gid,
                                                             opening.openByCoin, opening.previousCoin,
                                                             reward.item_index, reward.value, allOpen);
  };
  if (openAll && opening.isLast) report(true);
  report(false);
  SoundSFX::Play(SFXIndex::SpecificLevelBonus);
  // Booked in the frame of the payment, so that a quit while the box opens cannot take it; after the reports of the
  // boxes that open together, which are told apart from single ones by coming one after the other. The price and
  // the rewards reach the disk in one write, when the last of them is granted.
  co_await EndOfFrame();
  PlayerDataManager::Instance()->RewardServerItem(reward.item_index, reward.value, ItemEarnedBy::BonusBox);
  // Let go right after the grant. Kept to the end of the routine, the hold would put off the write
  // by another 1.7 + 0.4 = 2.1 s.
  opening.saves.reset();
  co_await Seconds(kOpeningSeconds);

  ShowReward(ObjBaseRewardItem, box.ObjRewardBox, reward);
  for (const Box& each : boxes) each.EnhancedEffect->SetActive(false);
  co_await Seconds(kAfterRewardSeconds);

  OfferClosedBoxes();
  isAnimate = false;
  box.ObjRewardBoxOpenAnimation->SetActive(false);
  ObjCloseButton->SetActive(true);
}

void PopupBonusLevelClearReward::OfferClosedBoxes() {
  for (const Box& box : boxes) {
    // After the first box two are shut, so both get their glow and tag, and the button for opening
    // both appears. After the second the button goes again. A player who pays with ads does not
    // get it at all.
    box.EnhancedEffect->SetActive(IsShut(box));
    PriceTag(box)->SetActive(IsShut(box));
  }
  buttonOpenAll->SetActive(remainRewardBoxCount == kBoxesOpenedTogether && !IsPriceTypeAD);
}

void PopupBonusLevelClearReward::OnEventClose() {
  if (IsClosed() || isAnimate || remainRewardBoxCount == kBoxCount) return;
  Popup::OnEventClose();
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  // Without a game in play there is nothing to go on to.
  if (GameMain::main) GameMain::main->OnEventCloseBonusLevelClearReward();
}

}  // namespace trellway
