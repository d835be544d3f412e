// CPanel: a page of the interface that shows and hides with a clip of its object's animator.
#pragma once

#include <string>

#include "engine/per_run.h"
#include "engine/scene/component.h"

namespace trellway {

class CPanel : public Component {
 public:
  // How many panel clips are running in the whole app.
  static inline PerRun<int> uiAnimation;

  void SetActive(bool a);

  void Update() override;
  void OnDisable() override { EndClip(); }

  // Animator states; without one the panel shows or hides at once.
  std::string show;
  std::string hide;

 private:
  void BeginClip(const std::string& clip);
  void EndClip();

  std::string currentClip;
  double clipTime = 0;
};

}  // namespace trellway
