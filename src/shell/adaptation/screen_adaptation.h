// Components that fit the interface to the shape of the screen.
#pragma once

#include "engine/scene/object.h"
#include "engine/screen.h"

namespace trellway {

// Scales its object, which was laid out for the reference size, to the screen.
class CanvasScaler : public Component {
 public:
  void LateUpdate() override;

  Vec2 referenceResolution = Screen::kPortrait;
  double matchWidthOrHeight = 0;  // 0 fits the width, 1 the height.
};

// Gives the scaler on its object another match on a screen that is at least twice as tall as wide.
class SupportNotchScreenCanvasScaler : public Component {
 public:
  void Start() override;
  void SetValue();

  double matchWidthOrHeight = 0;
  double orgMathWidthOrHeight = 0;
};

// Where its object goes to keep clear of a notch.
class SupportNotchScreenAnchoredPosition : public Component {
 public:
  void Start() override;
  void SetPosition();

  double yPosition = 0;
  Vec2 orgAnchoredPosition;
};

// Scales the particle systems on and below its object: the narrower the screen, the smaller.
class UIEffectScaler : public Component {
 public:
  void OnEnable() override;
};

// Zooms the main camera in while the device is held sideways, and back out once it is upright or lies face up.
class RotationCheckGameCamera : public Component {
 public:
  void Update() override;
};

}  // namespace trellway
