/*
 * Shows the one panel that belongs to the chosen effect and fades it in, then fades that same
 * panel out.
 */
#include "shell/scenes/ui_scene_loading.h"

namespace trellway {

void UISceneLoading::FadeIn(SceneChangeEffect effect, Color fadeColor, Owned<> onEventFadeInEnd) {
  // The effect is the index: Color is 0 and picks the first panel. None is -1, which turns into a
  // huge index that at() rejects by throwing.
  currentPanel = PanelsGroupChangeEffect.at(static_cast<std::size_t>(effect));
  HidePanels();
  currentPanel->Owner()->SetActive(true);
  ImageColorFade->color = fadeColor;
  BeginFade(FadeState::FadeIn, currentPanel, FadeInDefaultTimes, std::move(onEventFadeInEnd));
}

void UISceneLoading::FadeOut(Owned<> onEventFadeOutEnd) {
  if (currentPanel) BeginFade(FadeState::FadeOut, currentPanel, FadeOutDefaultTimes, std::move(onEventFadeOutEnd));
}

void UISceneLoading::HidePanels() {
  for (const auto& each : PanelsGroupChangeEffect) each->Owner()->SetActive(false);
}

}  // namespace trellway
