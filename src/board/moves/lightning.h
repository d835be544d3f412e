// Lightning: a flickering line between two objects, which fades once it loses either end.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/scene/object.h"

namespace trellway {

class LineRenderer;

class Lightning : public Component {
 public:
  static constexpr const char* kFadeOutState = "LightningFadeOut";

  static Lightning* CreateLightning(const Color& color, int bend, Object* start, Object* end);
  void Remove();

  void Update() override;

  Ref<LineRenderer> line;  // Set by the template.
  Ref<Object> start;
  Ref<Object> end;

 private:
  std::vector<Vec3> bendPoint;
  double lastTime = -100;
  bool destroing = false;
};

}  // namespace trellway
