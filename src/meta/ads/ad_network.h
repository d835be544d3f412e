// What the game needs of an ad network.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

enum class AdNetworkState { None, Closed, Failed, Rewarded };

class IAdNetwork : public Component {
 public:
  virtual void Init() = 0;

  virtual void CreateBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void RequestInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;

  virtual void RequestRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsRewardedVideoReady() const = 0;

  // How a rewarded video has ended since the last call, if one has.
  virtual AdNetworkState UpdateCheckState() = 0;
};

}  // namespace trellway
