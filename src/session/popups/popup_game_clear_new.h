// PopupGameClearNew: the result of a won level, with its score and stars, the way on, and a pack for sale.
#pragma once

#include <array>
#include <vector>

#include "data/server_item_index.h"
#include "engine/per_run.h"
#include "engine/scene/template.h"
#include "platform/audio/sound_manager.h"
#include "services/analytics/funnels.h"
#include "shell/popups/popup.h"

namespace trellway {

class ItemsShopCoinPackage;
class Text;

class PopupGameClearNew : public Popup, public IAppEventAdWatchingFunnel {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // The next button.
  void OnEventOK() override;
  void OnEventClose() override;

  void SetPopupLevelSuccess(int score, int level, int starCount);
  // Goes on like the next button, with extra moves for the next level.
  void OnPressNextByAD();

  Routine GameClearScoreAnimation(int targetScore);
  Routine waitGetStarEffect(double delay, int starCount);
  Routine waitIdleStarEffect(double delay, int starCount);
  void CreateStarIdleEffect(int starCount);
  void RemoveStarEffect();
  static float GetStartPackPriceDollar();

  void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) override;
  void SendAppEventAdWatchingFunnelForGuestBonus(int beforeLife, AdCompletedStepReached step);
  void SendAppEventAdWatchingFunnelForPreBooster(int beforeLife, AdCompletedStepReached step);
  void SendAppEventAdWatchingFunnelForStar(int beforeLife, AdCompletedStepReached step);

  static inline PerRun<AdAccessedBy> accessedBy{AdAccessedBy::Levelball_from_Lobby};
  // The five steps of the sale to paying players, and then the starter pack.
  static const std::array<ShopCoinPackageData, 6> shopCoinPackageData;

  int nStartLevel = 1;

  // ---- Set by the template
  Ref<Text> TextLevel;
  Ref<Text> TextScore;
  std::vector<Ref<Object>> ObjsStar;  // Each has the image of a lit star.
  Template PrefabStarIdleEffect;
  Template PrefabGetStarEffect;
  Ref<ItemsShopCoinPackage> packageBehavior;
  Ref<ItemsShopCoinPackage> starterPackageBehavior;
  Ref<Object> panelBack;

 private:
  void OfferPack();
  void OnNextAdClosed(bool watched);
  void DestroyStarEffects();

  SoundSource GameClearLoopSound;
  std::vector<Ref<Object>> starEffects;
};

}  // namespace trellway
