// The layer for effects that cover the whole screen; it is active only while one is running.
#pragma once

#include "engine/scene/template.h"
#include "engine/singleton.h"

namespace trellway {

class UIOverlayEffectManager : public MonoSingleton<UIOverlayEffectManager> {
 public:
  void Start() override { Reset(); }

  void StartEffect();
  void EndEffect();
  void Reset();
  void ShowEffectRibbonFireworks();

  Ref<Object> posParent;
  Template PrefabEffectRibbonFireworks;

 private:
  Routine PlayRibbonFireworks();

  int showObjCount = 0;
};

}  // namespace trellway
