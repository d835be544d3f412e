// The veil that covers the screen while the game waits for a service.
#pragma once

#include <utility>

#include "shell/fading_panel.h"

namespace trellway {

class UIModalLoading : public FadingPanel {
 public:
  static constexpr double FadeInTimes = 0.4;
  static constexpr double FadeOutTimes = 0.4;

  void FadeIn(Owned<> onEnd = {}) { BeginFade(FadeState::FadeIn, PanelObject, FadeInTimes, std::move(onEnd)); }
  void FadeOut(Owned<> onEnd = {}) { BeginFade(FadeState::FadeOut, PanelObject, FadeOutTimes, std::move(onEnd)); }

  Ref<CanvasGroup> PanelObject;
};

}  // namespace trellway
