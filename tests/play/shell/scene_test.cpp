/*
 * Watches the scene switcher from the inside. Recording scenes note each call they get, along with
 * whether the fade covered the screen, whether old work still ran and whether input was on. Some
 * tests put together an editor and a game root by hand, so that a switch has a kept scene to
 * return to. Others use the real lobby and game scenes. The order of the notes is what most
 * depends on the switcher's steps.
 */
#include "engine/scene/spawn_pool.h"
#include "level/map_data.h"
#include "play/shell/shell_test.h"
#include "session/game_main.h"
#include "shell/scenes/ui_scene_loading.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each call from the switcher, with what the player can see and do at that moment.
class RecordingScene : public SceneClass {
 public:
  // The log is held by reference and belongs to the fixture, so a scene must not outlive it.
  RecordingScene(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}

  Routine OnSceneShow() override {
    Record("show");
    // The pause separates the two notes, so a switcher that did not wait for the show to end would
    // finish before "shown" is written.
    co_await Seconds(2);
    Record("shown");
  }
  void OnSceneHideStart() override { Record("hide start"); }
  void OnSceneHideEnd() override { Record("hide end"); }

  RoutineHandle watched;

 private:
  void Record(std::string_view call) {
    const UISceneLoading* fade = SceneControlManager::Instance()->sceneChangeLoading;
    const CanvasGroup* panel = fade->PanelsGroupChangeEffect.front();
    // Covered means all three: the panel is active, fully opaque and black. A half-done fade
    // counts as in view.
    const bool covered = panel->Owner()->IsActive() && panel->alpha == 1 && fade->ImageColorFade->color == kBlack;
    // Only what would be wrong under a fade is added, so a bare "editor show" means covered, idle
    // and locked.
    log.push_back(fmt::format("{} {}{}{}{}", name, call, covered ? "" : ", in view",
                              watched.IsRunning() ? ", busy" : "", EventSystem::Current() ? ", input on" : ""));
  }

  std::string name;
  std::vector<std::string>& log;
};

// Never ends by itself; it stops running only when someone stops it.
Routine Forever() {
  while (true) co_await NextFrame();
}

class SceneTest : public ShellTest {
 protected:
  RecordingScene* AddScene(const std::string& name) { return Object::Create(name)->Add<RecordingScene>(name, log); }

  // In place of the lobby, a root that is kept as the editor's is.
  RecordingScene* StartInEditor() {
    // The lobby has to go first, or its root would stay beside the editor's.
    Scenes().RemoveCurrentScene();
    RecordingScene* editor = AddScene("editor");
    editor->DontDestroyAtSceneChange = true;
    Scenes().SetFirstMapToolSet(editor);
    return editor;
  }

  // The same, and then on to a root that counts as the game's.
  RecordingScene* StartInTestPlay() {
    // These fields are set by hand to what a finished switch from the editor to the game would
    // leave: the editor kept but inactive, and the game as the current type.
    Scenes().OldScene = StartInEditor();
    Scenes().OldScene->Owner()->SetActive(false);
    Scenes().OldSceneType = SceneType::MapTool;
    Scenes().CurrentSceneType = SceneType::Game;
    RecordingScene* game = AddScene("game");
    game->watched = SecondScheduler().Start(Forever());
    return game;
  }

  void FinishSwitch() {
    ASSERT_TRUE(Game().WaitUntil([] { return !Scenes().IsLoadingScene; }, 10));
  }
};

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheAppReachesTheLobbyWithoutAFade) {
  EXPECT_TRUE(Game().WaitUntil([] { return SceneName() == "Lobby" && EventSystem::Current(); }, 0.5));
  // Inactive roots are counted too, so a leftover scene that is merely hidden would show up.
  EXPECT_EQ(TreeRoot()->GetAllInChildren<SceneClass>(Search::IncludeInactive).size(), 1);
}

TEST_F(SceneTest, ASwitchHidesReleasesAndShowsBehindTheFadeWithInputLocked) {
  const Ref<RecordingScene> game = StartInTestPlay();
  const Ref<SceneClass> editor = Scenes().OldScene;
  Popups().Open(PopupType::PopupCommonInfo, {.actionCloseEvent = Note("popup's action")});

  Scenes().LoadScene(SceneType::MapTool);
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  Wait(0.2);
  // A switch is under way, so this call and the reload after it must be dropped. The log would
  // show another scene otherwise.
  Scenes().LoadScene(SceneType::Lobby);
  Scenes().ReloadGameScene();
  FinishSwitch();

  // The game's routine ends between the two hide calls, which is why only the first says busy. The
  // popup was closed without its action, so no note of that appears.
  EXPECT_THAT(log, ElementsAre("game hide start, busy", "game hide end", "editor show", "editor shown"));
  EXPECT_FALSE(game);
  EXPECT_EQ(Scenes().CurrentScene, editor);
  EXPECT_TRUE(editor->Owner()->IsActive());
  EXPECT_FALSE(Scenes().sceneChangeLoading->Owner()->IsActive());
  EXPECT_TRUE(TakesInput());

  // The editor is already the current scene, so no switch begins.
  Scenes().LoadScene(SceneType::MapTool);
  EXPECT_FALSE(Scenes().IsLoadingScene);
}

TEST_F(SceneTest, AKeptSceneIsOnlyPutAwayAndNoneIsNoFade) {
  const Ref<RecordingScene> editor = StartInEditor();
  Scenes().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
  FinishSwitch();
  // With no effect the calls are in view, but input is still off.
  EXPECT_THAT(log, ElementsAre("editor hide start, in view", "editor hide end, in view"));
  EXPECT_FALSE(editor->Owner()->IsActive());
  EXPECT_EQ(SceneName(), "Lobby");
}

TEST_F(SceneTest, ARetryPassesThroughThePreviousSceneAndStaysLockedToTheEnd) {
  Game().LoadLevels(LevelBuilder({"R R G R", "B G B B"}).Goal("N1", 9).Json());
  ASSERT_FALSE(MapData::TryLoadMain(1));
  const Ref<RecordingScene> game = StartInTestPlay();

  Scenes().ReloadGameScene();
  // The wait is on input rather than on IsLoadingScene, because a retry makes two switches. Input
  // must be off as soon as the reload is asked for, or this would return at once with an empty
  // log.
  ASSERT_TRUE(Game().WaitUntil(TakesInput, 10));
  // The editor is hidden without ever being shown. It serves only as a step on the way, and the
  // game's routine still runs through both of its hide calls here.
  EXPECT_THAT(log, ElementsAre("game hide start, busy", "game hide end, busy", "editor hide start", "editor hide end"));
  EXPECT_FALSE(game);
  EXPECT_TRUE(GameMain::main);
  // The previous scene is still the editor, so a retry does not make the game its own predecessor.
  EXPECT_EQ(Scenes().OldSceneType, SceneType::MapTool);
  EXPECT_FALSE(Scenes().sceneChangeLoading->Owner()->IsActive());
}

TEST_F(SceneTest, ASecondVisitGetsAFreshGameSceneButTheSamePools) {
  const LevelBuilder level = LevelBuilder({"R R G R", "B G B B"}).Goal("N1", 9);
  Play(level);
  const Ref<GameMain> firstGame = GameMain::main;
  const std::size_t pools = TreeRoot()->GetAllInChildren<SpawnPool>().size();

  Scenes().LoadScene(SceneType::Lobby);
  // The key comes while the switch is running and must not open the quit popup of the game that is
  // leaving.
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  OpenLobby();
  EXPECT_FALSE(firstGame);

  Play(level);
  // The pools live outside the game scene. If each visit made its own, their number would grow
  // with every level.
  EXPECT_EQ(TreeRoot()->GetAllInChildren<SpawnPool>().size(), pools);
}

}  // namespace
}  // namespace trellway
