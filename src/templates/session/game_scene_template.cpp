// The scene "Game": the background, the board with its two cameras, the session and its effects, and the HUD.
#include "chips/idle/animation_controller.h"
#include "engine/scene/spawn_pool.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "session/game_main.h"
#include "session/scene_game.h"
#include "templates/board/board_templates.h"
#include "templates/effects/effect_table.h"
#include "templates/session/booster_templates.h"
#include "templates/session/hud_templates.h"
#include "templates/session/level_popups.h"
#include "templates/templates.h"

namespace trellway {

namespace {

constexpr double kBackgroundDepth = -10;
constexpr double kBoardDepth = 0;
constexpr double kEffectDepth = 5;
// Nine cells and their frame nearly fill the width of the screen.
constexpr double kBoardZoom = 1.08;

void AddBackground(SceneGame* scene) {
  Object* canvas = Canvas::AddWithCamera(scene->Owner(), "Backdrop", kBackgroundDepth)->Owner();
  scene->backgrounds.emplace_back(canvas->AddChild("Background", {}, BackgroundSize())->Add<Image>());
  scene->episodeBackgrounds = {Sprite("bg_play_1"), Sprite("bg_play_2"), Sprite("bg_play_3")};
}

Camera* AddBoardCamera(Object* parent, const char* name, double depth, Layer layer) {
  Object* object = parent->AddChild(name);
  object->SetLayer(layer);
  auto* camera = object->Add<Camera>(depth, layer);
  camera->SetOrthographicSize(Screen::kPortrait.y / 2 / kBoardZoom);
  return camera;
}

void BuildHelpSparkle(Object* root) { Effect(root, kSunlight, 0.9).Burst(220).Ring(170).Sparks(12, 90); }

// Fireworks over the whole board; the root stands at its bottom row.
void BuildFinale(Object* root) {
  constexpr Vec2 kBursts[] = {{-190, 90}, {180, 470}, {200, 60}, {-170, 490}, {0, 560}, {-20, 20}};
  constexpr double kGapSeconds = 0.22;
  Effect effect(root, kSunlight, 1);
  double start = 0;
  for (const Vec2& place : kBursts) {
    effect.After(start).For(1).At(place).Tint(kSunlight).Flash(240).Ring(280).Rainbow().Shatter(Debris::Stars, 14, 1.6);
    start += kGapSeconds;
  }
}

void BuildGameScene(Object* root) {
  auto* scene = root->Add<SceneGame>();
  scene->PrefabGamePlayingPool = {"GamePlayingPool", [](Object* holder) { holder->Add<SpawnPool>("GamePlaying"); }};
  AddBackground(scene);

  Camera* mainCamera = AddBoardCamera(root, "MainCamera", kBoardDepth, "Default");
  mainCamera->MakeMain();
  AddBoardToScene(root, mainCamera);

  Object* session = root->AddChild("Session");
  session->Add<AnimationController>();
  auto* game = session->Add<GameMain>();
  // Under the main camera, so that it follows to the next sub-board.
  game->GameEffectCamera = AddBoardCamera(mainCamera->Owner(), "EffectCamera", kEffectDepth, "GameEffect");
  game->UIGameCamera = AddHudToScene(scene);
  game->SpriteFilledMilk = Sprite("milk");
  game->PrefabTutorialOutlineEffect = "TutorialOutline";
  game->PrefabTutorialGuideCursor = "TutorialCursor";
}

}  // namespace

void RegisterSessionTemplates() {
  RegisterTemplate("Game", BuildGameScene);
  RegisterTemplate("Eff_DB_booster", BuildHelpSparkle);
  RegisterTemplate("Eff_Finale", BuildFinale);
  RegisterStartPopups();
  RegisterEndPopups();
  RegisterBoosterTemplates();
}

}  // namespace trellway
