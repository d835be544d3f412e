/*
 * Builds the scene between levels: Awake sets up what lasts, and OnSceneShow rebuilds the episode
 * rows, presses the player's row, greets the player and asks for gifts from customer service. The
 * reply goes through WaitNetworkUserCSReward, which sorts out gifts that were credited before, to
 * HandOutRewards, which credits the rest one by one. Both use a list of gift ids in the
 * preferences, so that a gift the server lists again is not credited again. listObj holds the
 * rows, with episode n at index n - 1.
 */
#include "meta/lobby/scene_lobby.h"

#include <set>

#include <fmt/format.h>

#include "data/events/calendars.h"
#include "data/game_data_load_manager.h"
#include "data/net/net_requests.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/lobby/episodes.h"
#include "meta/lobby/ui_episode_item_list.h"
#include "meta/store/iap_manager.h"
#include "platform/audio/sound_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/global_setting.h"
#include "services/promotion/cm_main.h"
#include "services/promotion/lu_cross_promotion.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_reward_items.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

constexpr double kIconTickSeconds = 0.1;
constexpr double kBannerAdInset = 164;
constexpr double kDesktopScrollSensitivity = 30;

// The gifts from customer service that were credited while the server may not yet have heard that they were read.
constexpr char kCreditedGiftsKey[] = "CSRewardCredited";

// Reads the comma-separated ids back. A piece that gives no number is dropped and a repeated id
// counts once, so "12,x,12,15" becomes {12, 15}.
std::set<int> CreditedGifts() {
  std::set<int> ids;
  const std::string stored = Prefs().GetString(kCreditedGiftsKey);  // The pieces point into it.
  for (const std::string_view id : Split(stored, ',')) {
    if (const auto number = ParseInt(id)) ids.insert(*number);
  }
  return ids;
}

void StoreCreditedGifts(const std::set<int>& ids) {
  Prefs().SetString(kCreditedGiftsKey, fmt::to_string(fmt::join(ids, ",")));
}

bool IsStarterPackDue(const PlayerDataManager& player) {
  return player.IsDueStarterPack() && IAPManager::Instance()->AvailableToPurchaseProduct(StoreProductType::StarterPack);
}

void GreetPlayer() {
  auto* player = PlayerDataManager::Instance();
  player->LoadLastDailyBonusDate();
  // Whole days are compared, not hours: a bonus taken at 23:50 makes ten past midnight a new day.
  // Past the run's first lobby even a new day falls to the other branch, where an event's popup
  // goes before the starter pack.
  const bool isNewDay = StartOfDay(player->lastRecvDailyBonusDateTime) < StartOfDay(Clock::Now());
  if (isNewDay && SceneLobby::firstLobby) {
    PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward);
  } else if (!PeriodEventData::CheckAndOpenPopup() && IsStarterPackDue(*player)) {
    PopupManager::Instance()->Open(PopupType::PopupStarterPack);
  }
}

}  // namespace

void SceneLobby::Awake() {
  SceneClass::Awake();
  ObjNoAdsButton->SetActive(false);
  SetLevelBallScrollView(false);
  // The screen's height in units that make its width kPortrait.x: a screen twice as tall as wide
  // gives a side of twice kPortrait.x.
  const double side = Screen::Height() / Screen::Width() * Screen::kPortrait.x;
  BgRectTransform->SetSize({side, side});
  if (!GetSettings().IsMobile()) LevelBallScrollRect->scrollSensitivity = kDesktopScrollSensitivity;
  StartRoutine(TickIcons());
  ControllerFirstLobby::Refresh();
}

Routine SceneLobby::TickIcons() {
  for (;;) {
    if (_controllerLobbyIcon) _controllerLobbyIcon->Tick();
    co_await Seconds(kIconTickSeconds);
  }
}

Routine SceneLobby::OnSceneShow() {
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  Sound().PlayConnection("Lobby");
  LoadLevelBallList();
  co_await NextFrame();

  ShowCurrentEpisode();
  RefreshCrossPromotionIcon();
  if (!_controllerLobbyIcon) _controllerLobbyIcon.emplace(iconTargetRect);
  GreetPlayer();
  // The run's first lobby goes without a banner. firstLobby is cleared at the very end because
  // this line and GreetPlayer still read it.
  if (!firstLobby) AdNetworkManager::Instance()->InitBanner();
  NetRequestUserCSReward::Request(
      {this, [this](const ResPacketUserCSReward* reply) { WaitNetworkUserCSReward(reply); }});
  ControllerLobbyAlertPoup::Refresh();
  firstLobby = false;
}

void SceneLobby::OnSceneHideEnd() { UIManager::Instance()->HideCoinCurrentMenuLayer(); }

void SceneLobby::SetLevelBallScrollView(bool fullScreen) {
  Object* panel = RTLevelBallScrollPanel;
  panel->SetOffsets({panel->OffsetMin().x, fullScreen ? 0 : kBannerAdInset}, panel->OffsetMax());
}

void SceneLobby::LoadLevelBallList() {
  RemoveLevelBall();
  const int maxLevel = ServerDataTable::MAX_LEVEL;
  GameDataLoadManager::Instance()->LobbyLoadedLevelBallCount = maxLevel;
  BaseEpisodeListItem->Owner()->SetActive(maxLevel >= kLevelsPerEpisode);
  // Only full episodes get a row: with a MAX_LEVEL of 50, episodes 1 and 2 end at 20 and 40, and
  // the third would end at 60. The first row is the template's own, hidden when not even one
  // episode is full.
  for (int episodeNo = 1; LastLevelOf(episodeNo) <= maxLevel; ++episodeNo) {
    UIEpisodeItemList* row = BaseEpisodeListItem;
    if (episodeNo > 1) row = Instantiate<UIEpisodeItemList>(PrefabEpisodeListItem, LevelBallScrollRect->content);
    listObj.emplace_back(row);
    row->SetData(episodeNo);
  }
  if (LuCrossPromotion::Instance()->IsEnable) CompletedLuCrossProtmotion();
}

void SceneLobby::RemoveLevelBall() {
  for (const auto& row : listObj) {
    // The first row belongs to the template and is filled again by LoadLevelBallList, so it must
    // outlive the clearing.
    if (row != BaseEpisodeListItem) Destroy(row->Owner());
  }
  listObj.clear();
}

void SceneLobby::ShowCurrentEpisode() {
  const int rowIndex = EpisodeRowOf(PlayerDataManager::Instance()->CurrentLevelNo);
  const auto index = static_cast<std::size_t>(rowIndex);
  // The remainder makes the pictures repeat, index 5 of four pictures taking picture 1, and needs
  // at least one picture in the list.
  BgRectTransform->Get<Image>()->sprite = episodeBackgrounds[index % episodeBackgrounds.size()];
  // A level past the last full episode has no row: with 50 levels, level 45 gives index 2 while
  // listObj holds two rows.
  if (index < listObj.size()) listObj[index]->OnPressButton(/*doNotTween=*/true);

  Object* content = LevelBallScrollRect->content;
  content->Get<Layout>()->Rebuild();
  content->SetAnchoredPosition({0, BaseEpisodeListItem->Owner()->Size().y * rowIndex});
}

void SceneLobby::RefreshCrossPromotionIcon() {
  const Sprite icon = CM_main::instance()->SmallIconToShow();
  const bool isShown = icon && ServerDataTable::Instance()->EnableHalvexCrossPromotion;
  ImageHalvexCrossPromotionButtonIcon->Owner()->Parent()->SetActive(isShown);
  if (isShown) ImageHalvexCrossPromotionButtonIcon->sprite = icon;
}

void SceneLobby::CompletedLuCrossProtmotion() {
  const int level = PlayerDataManager::Instance()->CurrentLevelNo;
  // With a MAX_LEVEL of 100, levels 81 to 100 put the banner second to last, level 45 puts it at
  // index 2, and levels 1 to 20 leave it where it is.
  if (level > ServerDataTable::MAX_LEVEL - kLevelsPerEpisode) {
    LuCPBannerListItem->SetSiblingIndex(LuCPBannerListItem->Parent()->ChildCount() - 2);
  } else if (level > kLevelsPerEpisode) {
    LuCPBannerListItem->SetSiblingIndex(EpisodeRowOf(level));
  }
}

void SceneLobby::OnPressHalvexPromotion() { PopupManager::Instance()->Open(PopupType::PopupHalvexCrossPromotion); }

void SceneLobby::OnPressDailySpin() { PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward); }

void SceneLobby::OnPurchaseSuccessNoAds() {
  UIManager::Instance()->HideLoading();
  ObjNoAdsButton->SetActive(false);
  SetLevelBallScrollView(true);
  AdNetworkManager::Instance()->SetNoAds();
  AdNetworkManager::Instance()->DestoryBanner();
}

void SceneLobby::OnPurchaseFailedNoAds() { UIManager::Instance()->HideLoading(); }

void SceneLobby::WaitNetworkUserCSReward(const ResPacketUserCSReward* reply) {
  if (!reply || reply->IsError()) return;
  std::vector<PackageDataUserCSRewardData> notices = reply->m_USER_NOTICE->user_notice;

  // The server lists a gift until it has heard that it was read, so one that it no longer lists is settled. One that
  // it still lists after it was credited is only reported read again.
  const std::set<int> credited = CreditedGifts();
  // Say 3, 5 and 8 are stored and the server lists 5 and 9: 5 is reported read again and stays
  // stored, 3 and 8 are forgotten, and 9 goes on to HandOutRewards.
  std::set<int> unsettled;
  std::erase_if(notices, [&](const PackageDataUserCSRewardData& notice) {
    if (!credited.contains(notice.nid)) return false;
    unsettled.insert(notice.nid);
    NetRequestUserCSReward::RequestRewarded(notice.nid);
    return true;
  });
  // Has to come before HandOutRewards starts, which adds its own ids to the stored list; later,
  // this would wipe them.
  StoreCreditedGifts(unsettled);
  if (!notices.empty()) StartRoutine(HandOutRewards(std::move(notices)));
}

// Takes the list by value because the routine runs on over many frames, after the caller's vector
// is gone.
Routine SceneLobby::HandOutRewards(std::vector<PackageDataUserCSRewardData> notices) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  for (const PackageDataUserCSRewardData& notice : notices) {
    // Not on the way to a level either: what is still unread comes again with the next lobby.
    while (popups->IsOpenPopupNow() || SceneControlManager::Instance()->IsLoadingScene) co_await NextFrame();

    const auto item = static_cast<ServerItemIndex>(notice.item_idx);
    popups->Open<PopupRewardItems>(PopupType::PopupRewardItems)
        ->SetDataUserCSReward(item, notice.item_count, notice.message);
    {
      const Preferences::Hold together = Prefs().HoldSaves();  // The gift and its credited mark, in one write.
      PlayerDataManager::Instance()->RewardServerItem(item, notice.item_count, ItemEarnedBy::CS_Reward);
      std::set<int> credited = CreditedGifts();
      credited.insert(notice.nid);
      StoreCreditedGifts(credited);
      Prefs().Save();
    }
    // A gift that is not on the disk yet is reported read by the next lobby that finds it credited.
    if (Prefs().Save()) NetRequestUserCSReward::RequestRewarded(notice.nid);
  }
}

}  // namespace trellway
