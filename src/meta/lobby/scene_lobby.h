// SceneLobby: the root of the scene between levels, with the episode list and the popups that greet the player.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/per_run.h"
#include "engine/scene/template.h"
#include "meta/events/lobby_controllers.h"
#include "shell/scenes/scene_class.h"

namespace trellway {

class Image;
class RawImage;
class ScrollView;
class UIEpisodeItemList;
struct PackageDataUserCSRewardData;
struct ResPacketUserCSReward;

class SceneLobby : public SceneClass {
 public:
  void Awake() override;
  void OnEnable() override { RefreshCrossPromotionIcon(); }
  Routine OnSceneShow() override;
  void OnSceneHideEnd() override;

  // Unless `fullScreen`, the list leaves room for the banner ad.
  void SetLevelBallScrollView(bool fullScreen);
  void LoadLevelBallList();
  void RemoveLevelBall();

  void RefreshCrossPromotionIcon();
  // Moves the promotion's row next to the player's episode.
  void CompletedLuCrossProtmotion();
  void OnPressHalvexPromotion();
  void OnPressDailySpin();

  // Nothing sells the no-ads product, so nothing calls these.
  void OnPurchaseSuccessNoAds();
  void OnPurchaseFailedNoAds();
  void OnPressNoAds() {}
  void OnPressLuCP() {}
  void OnPressEpisodeListItem(Object* /*row*/) {}

  void WaitNetworkUserCSReward(const ResPacketUserCSReward* reply);

  // Until the run's first lobby has been shown.
  static inline PerRun<bool> firstLobby{true};

  // ---- Set by the template
  Ref<RawImage> ImageHalvexCrossPromotionButtonIcon;  // Its parent is the button.
  Ref<ScrollView> LevelBallScrollRect;
  Ref<UIEpisodeItemList> BaseEpisodeListItem;
  Template PrefabEpisodeListItem;  // For the rows after that first one.
  Ref<Object> LuCPBannerListItem;
  Ref<Object> ObjNoAdsButton;
  Ref<Object> RTLevelBallScrollPanel;
  Ref<Object> BgRectTransform;
  Ref<Object> iconTargetRect;
  std::vector<Sprite> episodeBackgrounds;  // The episodes take them in turn.

 private:
  void ShowCurrentEpisode();
  Routine TickIcons();
  Routine HandOutRewards(std::vector<PackageDataUserCSRewardData> notices);

  std::vector<Ref<UIEpisodeItemList>> listObj;
  std::optional<ControllerLobbyIcon> _controllerLobbyIcon;
};

}  // namespace trellway
