// The screen in design units, with its origin at the bottom left. The window scales it to fit.
#pragma once

#include "engine/math.h"

namespace trellway {

// How the device is held, as its motion sensor reports it. A desktop stands upright.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Screen {
 public:
  static constexpr Vec2 kPortrait{720, 1280};

  static Vec2 Size();
  static double Width() { return Size().x; }
  static double Height() { return Size().y; }
  static void SetSize(const Vec2& size);
  static DeviceOrientation Orientation();
  static void SetOrientation(DeviceOrientation orientation);
};

}  // namespace trellway
