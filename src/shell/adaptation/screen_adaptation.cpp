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
constexpr double kPortraitViewSize = 5.7;
constexpr double kLandscapeViewSize = 3.4;

}  // namespace

void CanvasScaler::LateUpdate() {
  const Vec2 fit = Screen::Size() / referenceResolution;
  Owner()->SetLocalScale(std::pow(fit.x, 1 - matchWidthOrHeight) * std::pow(fit.y, matchWidthOrHeight));
}

void SupportNotchScreenCanvasScaler::Start() {
  orgMathWidthOrHeight = Owner()->Get<CanvasScaler>()->matchWidthOrHeight;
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
  const double scale = std::min(size.x, size.y) / std::max(size.x, size.y) / kEffectDesignRatio;
  for (auto* particles : Owner()->GetAllInChildren<ParticleSystem>()) particles->Owner()->SetLocalScale(scale);
}

void RotationCheckGameCamera::Update() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  if (Screen::Height() >= Screen::Width()) {
    camera->SetOrthographicSize(kPortraitViewSize);
  } else if (camera->OrthographicSize() == kPortraitViewSize) {
    camera->SetOrthographicSize(kLandscapeViewSize);
  }
}

}  // namespace trellway
