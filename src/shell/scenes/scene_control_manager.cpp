/*
 * Runs a scene change as one routine: cover the screen, take down the old root, bring up the new
 * one, let it show itself, then uncover. LoadScene and ReloadGameScene go through RunLocked, whose
 * flag turns away further requests until the change has ended. A loaded root reports itself
 * through SceneClass::Awake, while a root kept from an earlier visit is found in dicAllSceneClass
 * and woken. OldScene and OldSceneType remember where the change came from, so that
 * RemoveCurrentScene can step back.
 */
#include "shell/scenes/scene_control_manager.h"

#include "engine/scene/template.h"
#include "platform/audio/sound_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/ui_scene_loading.h"

namespace trellway {
namespace {

// Ends once the scene's components have started, so that it is complete by the time it is shown.
Routine LoadAndStart(Template scene) {
  co_await LoadSceneAdditively(std::move(scene));
  co_await NextFrame();
}

}  // namespace

void SceneControlManager::LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor) {
  if (newSceneType == CurrentSceneType || IsLoadingScene) return;
  StartRoutine(RunLocked(LoadSceneAsync(newSceneType, sceneChangeEffect, fadeColor)));
}

void SceneControlManager::ReloadGameScene() {
  if (!IsLoadingScene) StartRoutine(RunLocked(ReloadGameSceneAsync()));
}

void SceneControlManager::RemoveCurrentScene() {
  if (CurrentScene) CurrentScene->OnSceneHideStart();
  if (CurrentScene) CurrentScene->OnSceneHideEnd();
  // Scheduled work of the level must not fire after its scene is gone.
  if (CurrentSceneType == SceneType::Game) SecondScheduler().StopAll();
  Release(CurrentScene, CurrentSceneType);
  CurrentScene = OldScene;
  CurrentSceneType = OldSceneType;
}

void SceneControlManager::SetFirstMapToolSet(SceneClass* mapToolSceneClass) {
  CurrentScene = mapToolSceneClass;
  CurrentSceneType = SceneType::MapTool;
  dicAllSceneClass[SceneType::MapTool] = mapToolSceneClass;
}

Routine SceneControlManager::RunLocked(Routine change) {
  IsLoadingScene = true;
  MainEventSystem.Take();
  co_await change;
  MainEventSystem.Release();
  IsLoadingScene = false;
}

Routine SceneControlManager::LoadSceneAsync(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor) {
  OldScene = CurrentScene;
  OldSceneType = CurrentSceneType;
  const bool fades = effect != SceneChangeEffect::None;

  // Leaving the first scene skips the cover. The fade-out at the end then does nothing, as the
  // loading panel has never been faded in.
  if (OldSceneType != SceneType::FirstLoad) {
    PopupManager::Instance()->CloseAllPopup();
    if (fades) co_await CoverScreen(effect, fadeColor == kClear ? kBlack : fadeColor);
    if (OldScene) OldScene->OnSceneHideStart();
  }
  if (OldSceneType == SceneType::Game) SecondScheduler().StopAll();
  if (OldScene) OldScene->OnSceneHideEnd();
  Release(OldScene, OldSceneType);
  // Cleared so that a value after BringUp can only mean that a loaded root has reported itself or
  // a kept one was woken.
  CurrentScene = nullptr;
  ReleaseUnusedAssets();

  co_await BringUp(newSceneType);
  if (CurrentScene) {
    dicAllSceneClass[newSceneType] = CurrentScene;
    CurrentSceneType = newSceneType;
    co_await CurrentScene->OnSceneShow();
  }
  if (fades) co_await UncoverScreen();
}

Routine SceneControlManager::ReloadGameSceneAsync() {
  PopupManager::Instance()->CloseAllPopup();
  co_await CoverScreen(SceneChangeEffect::Color, kBlack);
  // By way of the previous scene, so that a test play still knows that it came from the editor.
  RemoveCurrentScene();
  // Calls the routine directly because LoadScene would refuse while IsLoadingScene is set. The
  // None effect avoids a second fade, as this method covers and uncovers the screen itself.
  co_await LoadSceneAsync(SceneType::Game, SceneChangeEffect::None, kClear);
  co_await UncoverScreen();
}

// A root that is loaded makes itself current as it wakes.
Routine SceneControlManager::BringUp(SceneType type) {
  // For a type not yet in the map, the lookup adds an empty entry, which reads as no kept root and
  // leads to a load.
  if (SceneClass* kept = dicAllSceneClass[type]) {
    CurrentScene = kept;
    CurrentSceneType = type;
    kept->Owner()->SetActive(true);
  } else if (type == SceneType::Lobby) {
    Sound().StopEffects();
    co_await LoadAndStart("Lobby");
  } else if (type == SceneType::Game) {
    // The pool is loaded before the game scene and the flag is not reset here, so later visits
    // load only "Game".
    if (!isLoadGamePool) co_await LoadSceneAdditively("GamePool");
    isLoadGamePool = true;
    co_await LoadAndStart("Game");
  }
}

Routine SceneControlManager::CoverScreen(SceneChangeEffect effect, Color fadeColor) {
  if (sceneChangeLoading) sceneChangeLoading->FadeIn(effect, fadeColor);
  co_await WaitForFade();
}

Routine SceneControlManager::UncoverScreen() {
  if (sceneChangeLoading) sceneChangeLoading->FadeOut();
  co_await WaitForFade();
}

Routine SceneControlManager::WaitForFade() {
  while (sceneChangeLoading && sceneChangeLoading->CurFadeState != FadingPanel::FadeState::None) co_await NextFrame();
}

void SceneControlManager::Release(SceneClass* scene, SceneType type) {
  if (scene && scene->DontDestroyAtSceneChange) {
    scene->Owner()->SetActive(false);
    return;
  }
  // The entry goes along with the root, so the next visit loads the scene afresh; a kept root
  // returns above and stays in the map.
  dicAllSceneClass.erase(type);
  if (scene) Destroy(scene->Owner());
}

}  // namespace trellway
