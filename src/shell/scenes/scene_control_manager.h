// Switches from one scene to the next behind a fade, with input locked.
#pragma once

#include <map>

#include "engine/color.h"
#include "engine/singleton.h"
#include "shell/input_lock.h"
#include "shell/scenes/scene_class.h"
#include "shell/scenes/scene_type.h"

namespace trellway {

class UISceneLoading;

// The scenes it loads are the templates "Lobby", "GamePool" (once a run) and "Game".
class SceneControlManager : public MonoSingleton<SceneControlManager> {
 public:
  // Ignored for the current scene and during a switch. A clear colour stands for black.
  void LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect = SceneChangeEffect::Color,
                 Color fadeColor = kClear);
  // Replaces the game scene with a fresh one. Ignored during a switch.
  void ReloadGameScene();
  // Releases the current scene and makes the previous one current again, without loading anything.
  void RemoveCurrentScene();
  void SetFirstMapToolSet(SceneClass* mapToolSceneClass);

  Ref<SceneClass> CurrentScene;
  SceneType CurrentSceneType = SceneType::None;
  Ref<SceneClass> OldScene;
  SceneType OldSceneType = SceneType::None;
  bool IsLoadingScene = false;
  Ref<UISceneLoading> sceneChangeLoading;  // Without one, nothing fades.

 private:
  Routine RunLocked(Routine change);
  Routine LoadSceneAsync(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor);
  Routine ReloadGameSceneAsync();
  Routine BringUp(SceneType type);
  Routine CoverScreen(SceneChangeEffect effect, Color fadeColor);
  Routine UncoverScreen();
  Routine WaitForFade();
  void Release(SceneClass* scene, SceneType type);

  std::map<SceneType, Ref<SceneClass>> dicAllSceneClass;
  bool isLoadGamePool = false;
  InputLock MainEventSystem;
};

}  // namespace trellway
