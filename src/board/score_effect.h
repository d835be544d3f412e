// ScoreEffect: a pooled number that floats up from where points were scored.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace trellway {

class Text;

class ScoreEffect : public Component {
 public:
  static void SetScoreEffect(int score, const Vec3& position, int colorId);
  void StartScoreEffect(int score, int colorId);

  Ref<Text> digits;  // Set by the template.
};

}  // namespace trellway
