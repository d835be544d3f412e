// The ad mediation service, with one unit of each format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/event.h"

namespace trellway {

enum class AdFormat { Banner, Interstitial, Rewarded };

// A rewarded video that is watched to its end reports RewardEarned and then Closed.
enum class AdEvent { Loaded, FailedToLoad, FailedToPlay, RewardEarned, Closed };

enum class AdLogLevel { Debug, Info, None };

struct AdConfiguration {
  std::map<AdFormat, std::string> units;
  std::vector<std::map<std::string, std::string>> mediatedNetworks;
  AdLogLevel logLevel = AdLogLevel::None;
};

struct AdListener {
  Owned<> onInitialized;
  Owned<AdFormat, AdEvent, const std::string&> onEvent;  // The text is the error of a failure.
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void Initialize(AdConfiguration configuration, AdListener listener) = 0;
  virtual void Request(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;

  // The banner sits at the bottom centre. The other two cover the screen and are used up; a video holds game time.
  virtual void Show(AdFormat format) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  AdLogLevel logLevel = AdLogLevel::None;
};

AdService& Ads();

}  // namespace trellway
