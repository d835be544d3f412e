// PopupGameOver: the offer to go on with a lost level, for coins or for an ad. Closing it gives the level up.
#pragma once

#include "engine/scene/template.h"
#include "session/popups/sliding_popup.h"

namespace trellway {

class Text;

// As PopupGameOverCollectInfo it lists the finished goals too, and may offer the ad.
class PopupGameOver : public SlidingPopup {
 public:
  static constexpr int kMovesForCoins = 5;
  static constexpr int kMovesForAd = 3;

  void Start() override;
  void OnDestroy() override { Destroy(objBundlePack); }
  void SoundPlayShow() override;
  // Continues for coins.
  void OnEventOK() override;
  void OnEventClose() override;
  void OnPressAD();

  bool tweeningCompleted = false;

  // ---- Set by the template
  Ref<Object> ObjNormalButton;
  Ref<Object> ObjButtonAD;
  Ref<Object> PosButtonCancel;
  Ref<Text> TextCostValue;
  Ref<Text> TextTitle;
  Ref<Text> TextQuestion;
  Ref<Object> ObjStuck;  // Shown in place of the offers when the board has no move to sell.
  Ref<Object> TargetList;
  Template PrefabCollect;     // A CollectBlockByGameOver.
  Template PrefabBundlePack;  // Optional.

 private:
  bool IsPlain() const { return m_PopupType == PopupType::PopupGameOver; }
  bool OffersAd() const;
  // A board that no shuffle can give a move stays lost, so moves bought for it could never be played.
  static bool CanPlayOn();
  void ListGoals();
  void ShowBundlePack();
  void OnContinueAdClosed(bool watched);
  void ContinueWith(int moves);

  Ref<Object> objBundlePack;
};

}  // namespace trellway
