/*
 * Fits scale, position and zoom to the screen and to how the device is held. CanvasScaler
 * recomputes its scale every frame, so the notch variant only has to change its weight at the
 * start, and needs it on the same object.
 */
#include "shell/adaptation/screen_adaptation.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr double kTallScreenRatio = 2;
constexpr double kEffectDesignRatio = 640.0 / 960;
// Half the height that the board's camera sees, in design units.
constexpr double kPortraitViewSize = 570;
constexpr double kLandscapeViewSize = 340;

bool IsHeldUpright(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::Portrait || orientation == DeviceOrientation::PortraitUpsideDown ||
         orientation == DeviceOrientation::FaceUp;
}

bool IsHeldSideways(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
}

}  // namespace

void CanvasScaler::LateUpdate() {
  const Vec2 fit = Screen::Size() / referenceResolution;
  // This is a weighted geometric mean of the two ratios. With fits of 2 across and 0.5 down, a
  // weight of 0 gives 2, a weight of 1 gives 0.5, and 0.5 gives 1.
  Owner()->SetLocalScale(std::pow(fit.x, 1 - matchWidthOrHeight) * std::pow(fit.y, matchWidthOrHeight));
}

void SupportNotchScreenCanvasScaler::Start() {
  orgMathWidthOrHeight = Owner()->Get<CanvasScaler>()->matchWidthOrHeight;
  // Only an upright screen gets this far: 2400 high by 1080 wide is about 2.2, and the same screen
  // on its side is 0.45.
  if (Screen::Height() / Screen::Width() >= kTallScreenRatio) SetValue();
}

void SupportNotchScreenCanvasScaler::SetValue() {
  Owner()->Get<CanvasScaler>()->matchWidthOrHeight = matchWidthOrHeight;
}

void SupportNotchScreenAnchoredPosition::Start() {
  orgAnchoredPosition = Owner()->AnchoredPosition();
  if (UIManager::IsNotchScreen()) SetPosition();
}

void SupportNotchScreenAnchoredPosition::SetPosition() {
  Owner()->SetAnchoredPosition({Owner()->AnchoredPosition().x, yPosition});
}

void UIEffectScaler::OnEnable() {
  const Vec2 size = Screen::Size();
  // Short side over long side, so turning the screen changes nothing: 1080 by 1920 gives 0.5625 /
  // 0.667, about 0.84.
  const double scale = std::min(size.x, size.y) / std::max(size.x, size.y) / kEffectDesignRatio;
  for (auto* particles : Owner()->GetAllInChildren<ParticleSystem>()) particles->Owner()->SetLocalScale(scale);
}

void RotationCheckGameCamera::Update() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  // Lying face down or unknown, the device says nothing of how the player looks at it.
  const DeviceOrientation orientation = Screen::Orientation();
  // An exact comparison works because the portrait size is set from this same constant. A camera
  // at some other size is left as it is while the device is held sideways.
  const bool isPortraitZoom = camera->OrthographicSize() == kPortraitViewSize;
  if (!isPortraitZoom && IsHeldUpright(orientation)) {
    camera->SetOrthographicSize(kPortraitViewSize);
  } else if (isPortraitZoom && IsHeldSideways(orientation)) {
    camera->SetOrthographicSize(kLandscapeViewSize);
  }
}

}  // namespace trellway
