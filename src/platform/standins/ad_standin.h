// An ad service that shows labelled placeholders.
#pragma once

#include <map>
#include <set>

#include "platform/services/ads.h"
#include "platform/standins/reachability_standin.h"

namespace trellway {

class Sheet;

class AdStandin : public AdService {
 public:
  // Steers the answers. The members are read when a call comes in, so changing them does not alter
  // replies already queued.
  struct Script {
    enum class Viewer { Player, WatchesToTheEnd, ClosesEarly };  // The last two need no sheet.

    // Seconds before a reply; 0 still means a later queue update, not an answer inside the call.
    double delay = 0;
    bool hasNoFill = false;  // Nothing is ready, and loads fail.
    bool failsToPlay = false;
    Viewer viewer = Viewer::Player;
  };

  AdStandin(ReplyQueue& replies, const ReachabilityStandin& network) : replies(replies), network(network) {}

  void Initialize(AdConfiguration configuration, AdListener listener) override;
  void Request(AdFormat format) override;
  // Being offline hides a loaded ad without dropping it; the ad is ready again once the network is
  // back.
  bool IsReady(AdFormat format) const override { return loaded.contains(format) && CanFill(); }
  void Show(AdFormat format) override;
  void HideBanner() override;
  void DestroyBanner() override;

  bool IsBannerShown() const { return banner; }

  Script script;
  // Counts showings that began, even if the viewer closes early; a failed play is not counted.
  std::map<AdFormat, int> timesShown;

 private:
  bool CanFill() const { return !script.hasNoFill && !network.IsOffline(); }
  void ShowInterstitial();
  void ShowVideo();
  void Finish(AdFormat format, bool watched);
  void Report(AdFormat format, AdEvent event, const std::string& error = {});

  ReplyQueue& replies;
  const ReachabilityStandin& network;
  AdListener listener;
  std::set<AdFormat> loaded;
  Ref<Sheet> banner;
};

}  // namespace trellway
