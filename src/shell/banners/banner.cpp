/*
 * A single routine, started in Start, carries a banner through its life: slide down, wait, slide
 * back, lower the manager's count and destroy the object. Update works beside it and sets the side
 * insets on each frame, so a turn of the screen shows while the banner is up.
 */
#include "shell/banners/banner.h"

#include "engine/motion/tween.h"
#include "engine/screen.h"
#include "platform/services/device.h"
#include "shell/banners/banner_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr double kFromY = 55;
constexpr double kSlideInSeconds = 0.4;
constexpr double kShownSeconds = 2;
constexpr double kSlideOutSeconds = 0.45;
// A quarter of the slide, 0.45 / 4 = 0.1125 s; Hide waits out the other 0.3375 s before it
// destroys the object.
constexpr double kSlideOutSoundSeconds = kSlideOutSeconds / 4;
constexpr double kLandscapeInset = 300;

}  // namespace

void Banner::Start() {
  Owner()->SetAnchoredPosition({});
  ObjectMainView->SetLocalPosition(Vec3{0, kFromY, 0});
  StartRoutine(Show());
}

void Banner::Update() {
  const double inset = Screen::Width() > Screen::Height() ? kLandscapeInset : 0;
  // Only the x offsets are replaced; the y offsets are read back and kept.
  BGRectTransform->SetOffsets({inset, BGRectTransform->OffsetMin().y}, {-inset, BGRectTransform->OffsetMax().y});
}

void Banner::CloseBanner() { BannerManager::Instance()->Close(); }

Routine Banner::Show() {
  Tween::LocalMoveY(ObjectMainView, -kFromY, kSlideInSeconds).SetEase(Ease::OutCubic);
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await Seconds(kSlideInSeconds);
  isShowing = true;
  co_await Seconds(kShownSeconds);
  isShowing = false;
  // The flag is read once, 0.4 + 2 = 2.4 s after the slide began, so it can be set until then.
  if (!stopShowDelay) co_await Hide();
}

Routine Banner::Hide() {
  Tween::LocalMoveY(ObjectMainView, kFromY, kSlideOutSeconds).SetEase(Ease::InCubic);
  co_await Seconds(kSlideOutSoundSeconds);
  SoundSFX::Play(SFXIndex::SlidePopupHide);
  co_await Seconds(kSlideOutSeconds - kSlideOutSoundSeconds);
  CloseBanner();
  Destroy(Owner());
}

void BannerUpdateNotification::PressGoToMarketButton() { Device().OpenUrl(UIManager::StoreURL()); }

}  // namespace trellway
