// A tween that a template sets up on an object: it plays once each time it is enabled.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

class UITweener : public Component {
 public:
  void Update() override;

  void ResetToBeginning();
  // Shows the moment at that fraction of the duration.
  virtual void Sample(double factor) = 0;

  double delay = 0;
  double duration = 1;

 private:
  double elapsed = 0;
};

}  // namespace trellway
