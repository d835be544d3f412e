// The panel that hides a change of scene.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "shell/fading_panel.h"
#include "shell/scenes/scene_type.h"

namespace trellway {

class UISceneLoading : public FadingPanel {
 public:
  static constexpr double FadeOutDefaultTimes = 0.8;

  void Awake() override { HidePanels(); }

  void FadeIn(SceneChangeEffect effect, Color fadeColor, Owned<> onEventFadeInEnd = {});
  // Does nothing before the first fade-in.
  void FadeOut(Owned<> onEventFadeOutEnd = {});

  std::vector<Ref<CanvasGroup>> PanelsGroupChangeEffect;  // By SceneChangeEffect.
  Ref<Image> ImageColorFade;
  double FadeInDefaultTimes = 0.6;

 private:
  void HidePanels();

  Ref<CanvasGroup> currentPanel;
};

}  // namespace trellway
