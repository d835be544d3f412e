// The one place through which the game shows ads: the banner, paced interstitials and rewarded videos.
#pragma once

#include "engine/event.h"
#include "engine/singleton.h"
#include "meta/ads/ad_network.h"
#include "services/analytics/vocabulary.h"

namespace trellway {

// Until AdNetworkInit there is no network, and no ad shows.
class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
 public:
  void Update() override;
  void OnDestroy() override { DestoryBanner(); }

  void AdNetworkInit();
  void SetNoAds();

  void CreateBanner();
  void InitBanner() { CreateBanner(); }
  void ShowBanner();
  void HideBanner();
  void DestoryBanner();

  // The handler runs, with true, only when a video was watched to its end. With none to show, a notice opens.
  void ShowRewardAVIAd(Owned<bool> closeHandler);
  void HandleShowResult(AdNetworkState state);

  // Shows one when enough levels were cleared or enough time has passed, and says whether it was due.
  bool ShowInterstitialAdOrRewardAd(AdAccessedBy adAccessedBy, bool force = false);
  // Outside the pacing.
  void ShowInterstitalAd();
  void ResetAdTime();

  bool NoAds = false;
  bool SelectedInterstitialCountryAD = false;
  int GameClearedCountForAD = 0;

 private:
  bool ShowsAds() const { return adNetwork && !NoAds; }
  bool IsInterstitialDue() const;

  Ref<IAdNetwork> adNetwork;
  Owned<bool> eventAdClose;
  double adCheckTime = 0;
  bool isVideoPlaying = false;
};

}  // namespace trellway
