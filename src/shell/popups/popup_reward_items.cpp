/*
 * Fills the reward popup and plays its celebration, with an optional second grant for watching an
 * ad. The SetData forms all end in the span form, which lays out the row and copies each item into
 * its slot; the richer forms then switch on what that pass has hidden. Start reads the first item,
 * so the data must be set before it runs. A completed ad grants the remembered item once more and
 * replaces this popup with one that shows the doubled amount.
 */
#include "shell/popups/popup_reward_items.h"

#include <algorithm>

#include "data/player_data_manager.h"
#include "engine/saturated_sum.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/ui_overlay_effect_manager.h"
#include "shell/util/transform_extension.h"

namespace trellway {
namespace {

constexpr double kRowShiftPerSlot = -100;
constexpr double kClaimDelayWithOffer = 2;
constexpr Vec2 kCoinFlyStart{0, 100};

}  // namespace

void PopupRewardItems::SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD) {
  const RewardItemData item{item_index, value};
  // The span points at a local, which is enough because SetItem copies the item into members
  // before this call returns.
  SetData({&item, 1});
  ObjButtonRewardVideoAD->SetActive(enalbeRewardVideoAD);
  ObjButtonClaim->SetActive(!enalbeRewardVideoAD);
  // With an ad on offer the claim button starts hidden and appears only after
  // kClaimDelayWithOffer, so the player can still decline.
  if (enalbeRewardVideoAD) CallLater(kClaimDelayWithOffer, [this] { ObjButtonClaim->SetActive(true); });
}

void PopupRewardItems::SetData(ServerItemIndex item_index, int value, int moveCount, bool enalbeRewardVideoAD) {
  SetData(item_index, value, enalbeRewardVideoAD);
  // This has to follow SetData, because SetItem hides the move text of each slot it fills.
  Text* moves = items.front().TextMoveValue;
  moves->SetText(PlayerDataManager::GetRewardCountValue(item_index, moveCount));
  moves->Owner()->SetActive(true);
}

void PopupRewardItems::SetData(std::span<const RewardItemData> data) {
  // Items beyond the last slot are dropped: five items fill three slots.
  const std::size_t count = std::min(data.size(), items.size());
  ObjUserCSRewardPanel->SetActive(false);
  SetGrid(count);
  for (std::size_t i = 0; i < count; ++i) SetItem(i, data[i]);
}

void PopupRewardItems::SetDataUserCSReward(ServerItemIndex item_index, int value, const std::string& csRewardMessage) {
  SetData(item_index, value);
  // SetData hides this panel, so showing it must come afterwards.
  ObjUserCSRewardPanel->SetActive(true);
  TextUserCSRewardMessage->SetText(csRewardMessage);
}

void PopupRewardItems::SetGrid(std::size_t count) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i].root->SetActive(i < count);
  // One item leaves the row at 0, two put it at -100 and three at -200. The count becomes a double
  // before the subtraction, as an unsigned 0 would wrap round.
  TransformExtension::SetLocalPositionX(gridRoot, kRowShiftPerSlot * (static_cast<double>(count) - 1));
}

void PopupRewardItems::SetItem(std::size_t index, const RewardItemData& item) {
  // Overwritten by each item, so after a list this holds the last one, while firstItem keeps slot
  // 0.
  recvedRewardItemData = item;
  if (index == 0) firstItem = item;
  const Slot& slot = items.at(index);
  slot.ImageRewardItem->sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(item.item_index);
  slot.ImageRewardItem->SetEnabled(static_cast<bool>(slot.ImageRewardItem->sprite));
  slot.TextRewardValue->SetText(PlayerDataManager::GetRewardCountValue(item.item_index, item.value));
  slot.TextMoveValue->Owner()->SetActive(false);
}

void PopupRewardItems::Start() {
  Popup::Start();
  SoundSFX::Play(SFXIndex::DailyBonusGet);
  UIOverlayEffectManager::Instance()->ShowEffectRibbonFireworks();
  // Only the first item is tested, so coins in a later slot start no coin flight.
  if (firstItem.item_index == ServerItemIndex::Coin) {
    UIManager::Instance()->ShowGetCoinEffect(Owner(), kCoinFlyStart, {}, firstItem.value);
  }
}

void PopupRewardItems::OnEventClose() {
  Popup::OnEventClose();
  UIManager::holdOnUpdateCoin = false;
}

void PopupRewardItems::OnPressDoubleRewardForWatchAD() {
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, [this](bool success) { RecevieRewardWatchAD(success); }});
}

void PopupRewardItems::RecevieRewardWatchAD(bool success) {
  if (!success) return;
  AppEventManager::Instance()->SendAppEventAdCompleteSimple(AdAccessedBy::DailySpin);
  PlayerDataManager::Instance()->RewardServerItem(recvedRewardItemData.item_index, recvedRewardItemData.value,
                                                  ItemEarnedBy::Daily_Bonus_Double_Watch_AD);
  // Calling the base version leaves holdOnUpdateCoin untouched here; the new popup clears it when
  // it closes through OnEventClose. For a reward of 50, the grant above adds 50 and the new popup
  // shows 100.
  Popup::OnEventClose();
  // The player was promised double, so the popup shows the whole of it, not only the second half.
  const RewardItemData doubled{recvedRewardItemData.item_index,
                               SaturatedSum(recvedRewardItemData.value, recvedRewardItemData.value)};
  PopupManager::Instance()
      ->Open<PopupRewardItems>(PopupType::PopupRewardItems,
                               {.enableBackCloseButton = false, .enableOverlapPopup = true})
      ->SetData({&doubled, 1});
}

}  // namespace trellway
