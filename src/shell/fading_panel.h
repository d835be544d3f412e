// A panel over the whole screen that fades in, and whose object is put away once it has faded out.
#pragma once

#include "engine/event.h"
#include "engine/ui/canvas.h"

namespace trellway {

class FadingPanel : public Component {
 public:
  enum class FadeState { None, FadeIn, FadeOut };

  void Update() override;

  FadeState CurFadeState = FadeState::None;

 protected:
  void BeginFade(FadeState direction, CanvasGroup* faded, double seconds, Owned<> onEnd);

 private:
  void ShowProgress(double progress);

  Ref<CanvasGroup> panel;
  double fadeTime = 0;
  double fadeDeltaTime = 0;
  Owned<> onComplete;
};

}  // namespace trellway
