/*
 * Plays an ad network by opening sheets and answering through the reply queue. Request marks a
 * format as loaded, Show spends that mark for full-screen ads, and Finish and Report send the
 * outcome to the listener. Initialize must come first, because the posted replies call that
 * listener; they also hold a bare this, so the object must outlive them.
 */
#include "platform/standins/ad_standin.h"

#include "engine/time.h"
#include "platform/standins/sheet.h"

namespace trellway {
namespace {

constexpr double kInterstitialSeconds = 2;
constexpr double kVideoSeconds = 2;

// The game asks again as soon as a load fails, so a failure has to take a while.
constexpr double kFailedLoadSeconds = 5;

}  // namespace

void AdStandin::Initialize(AdConfiguration configuration, AdListener newListener) {
  listener = std::move(newListener);
  logLevel = configuration.logLevel;
  replies.Post(script.delay, [this] { listener.onInitialized(); });
}

void AdStandin::Request(AdFormat format) {
  if (!CanFill()) {
    const auto fail = [this, format] { listener.onEvent(format, AdEvent::FailedToLoad, "no fill"); };
    return replies.Post(kFailedLoadSeconds, fail, ReplyQueue::Urgency::Background);
  }
  replies.Post(script.delay, [this, format] {
    loaded.insert(format);
    listener.onEvent(format, AdEvent::Loaded, {});
  });
}

void AdStandin::Show(AdFormat format) {
  if (format == AdFormat::Banner) {
    if (banner || !IsReady(format)) return;
    // The banner stays in loaded, so after HideBanner it can be shown again without a new Request;
    // DestroyBanner ends that.
    banner = Sheet::Open(kAdBanner, "Ad placeholder");
    ++timesShown[format];
    return;
  }
  if (!IsReady(format) || script.failsToPlay) return Report(format, AdEvent::FailedToPlay, "nothing to play");
  loaded.erase(format);
  ++timesShown[format];
  if (script.viewer != Script::Viewer::Player) return Finish(format, script.viewer == Script::Viewer::WatchesToTheEnd);
  format == AdFormat::Rewarded ? ShowVideo() : ShowInterstitial();
}

void AdStandin::ShowInterstitial() {
  const Ref<Sheet> sheet = Sheet::Open(kAdSheet, "Ad placeholder", "An advertisement would be shown here.");
  const auto close = [this, sheet] {
    // Both the cancel button and the timer lead here; whichever comes second finds the sheet gone,
    // so Closed is reported once.
    if (!sheet) return;
    sheet->Close();
    Finish(AdFormat::Interstitial, true);
  };
  sheet->leavesByItself = true;
  sheet->confirm->Owner()->SetActive(false);
  sheet->cancel->onClick.Add(sheet, close);
  replies.Post(kInterstitialSeconds, close);
}

void AdStandin::ShowVideo() {
  const Ref<Sheet> sheet = Sheet::Open(kAdSheet, "Video ad placeholder", "Watch to the end to earn the reward.");
  // heldScale is taken before the clock is stopped below, and put back only if the scale is still
  // 0, so a change made during the video survives.
  const auto close = [this, sheet, heldScale = Time::Scale()] {
    // Read before Close. Cancel after 2 seconds counts as watched too, since confirm is enabled by
    // then; cancel after 1 second earns nothing.
    const bool watched = sheet->confirm->IsInteractable();
    sheet->Close();
    if (Time::Scale() == 0) Time::SetScale(heldScale);
    Finish(AdFormat::Rewarded, watched);
  };
  Time::SetScale(0);
  sheet->confirm->SetInteractable(false);
  sheet->confirm->onClick.Add(sheet, close);
  sheet->cancel->onClick.Add(sheet, close);
  replies.Post(kVideoSeconds, [sheet] {
    if (!sheet) return;
    sheet->body->SetText("Thanks for watching!");
    sheet->confirm->SetInteractable(true);
  });
}

void AdStandin::Finish(AdFormat format, bool watched) {
  // Both reports get the same delay and the queue keeps their order, so the reward arrives before
  // Closed.
  if (format == AdFormat::Rewarded && watched) Report(format, AdEvent::RewardEarned);
  Report(format, AdEvent::Closed);
}

void AdStandin::Report(AdFormat format, AdEvent event, const std::string& error) {
  replies.Post(script.delay, [this, format, event, error] { listener.onEvent(format, event, error); });
}

void AdStandin::HideBanner() {
  if (banner) banner->Close();
}

void AdStandin::DestroyBanner() {
  HideBanner();
  loaded.erase(AdFormat::Banner);
}

}  // namespace trellway
