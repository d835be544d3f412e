// The board's components, its cells and their layers, its frame and its marks.
#include "templates/board/board_templates.h"

#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/cells/wall.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "board/moves/animation_assistant.h"
#include "board/moves/control_assistant.h"
#include "board/moves/lightning.h"
#include "board/score_effect.h"
#include "chips/idle/animation_decorations.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "shell/util/enum_name.h"
#include "templates/board/turned_pictures.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using namespace board_depth;

// A sprite by name, turned anticlockwise.
// By BoardOutlineType.
constexpr std::array<Turned, static_cast<std::size_t>(BoardOutlineType::Max)> kFramePieces = {{
    {"frame_inner", 0},
    {"frame_outer", 0},
    {"frame_inner", 270},
    {"frame_outer", 270},
    {"frame_inner", 90},
    {"frame_outer", 90},
    {"frame_inner", 180},
    {"frame_outer", 180},
    {"frame_straight", 0},
    {"frame_straight", 180},
    {"frame_straight", 90},
    {"frame_straight", 270},
    {"frame_diagonal", 90},
    {"frame_diagonal", 0},
    {"frame_outer", 0},
    {"frame_outer", 270},
    {"frame_outer", 90},
    {"frame_outer", 180},
}};

// Matched by position with BoardManager::chipTypesSimple, which must not be longer than this list.
constexpr const char* kPortalSprites[] = {"portal_red",   "portal_orange", "portal_yellow",
                                          "portal_green", "portal_blue",   "portal_purple"};
// Sizes run from 1 to this number, and each needs its own gingerbread picture.
constexpr int kGingerManSizes = 4;

void Show(Object* object, const Turned& picture, int order) {
  object->Add<SpriteRenderer>(Sprite(picture.sprite), order);
  object->SetLocalRotation(picture.degrees);
}

// A template that is one picture, with a component of each of the given types.
template <class... Components>
void RegisterPicture(std::string name, Turned picture, int order) {
  // Captures by value because the builder may run long after this call has returned and its
  // parameters are gone.
  RegisterTemplate(std::move(name), [=](Object* root) {
    Show(root, picture, order);
    (root->Add<Components>(), ...);
  });
}

// Names count from 1 while the array counts from 0, so the first of kRails becomes "Rail1".
void RegisterNumberedPictures(std::string_view stem, std::span<const Turned> pictures, int order) {
  for (std::size_t i = 0; i < pictures.size(); ++i)
    RegisterPicture(fmt::format("{}{}", stem, i + 1), pictures[i], order);
}

// What cells with and without a tile have in common. It draws nothing itself.
void BuildCell(Object* root) {
  root->Add<Slot>();
  root->Add<SlotForChip>();
  root->Add<SlotGravity>();
}

void BuildTiledCell(Object* root) {
  BuildCell(root);
  // The sprite starts out empty; the two tile pictures are held in the board's
  // SpritesSlotBackground.
  root->Add<SpriteRenderer>(Sprite(), kTile);
}

void BuildMilkLayer(Object* root) {
  Show(root, {"milk"}, kFloor);
  Object* sheen = root->AddChild("Sheen");
  sheen->Add<SpriteRenderer>(Sprite("fx_glow"), kFloor + 1)->SetAlpha(0.5);
  sheen->SetLocalScale(0.5);
  // The animation is given the sheen, not the milk picture on the root.
  root->Add<AnimationMilk>()->milk = sheen;
}

// Captures the type and looks its picture up when built: type 2, for instance, gives "frame_inner"
// turned by 270 degrees. The enumerator's name becomes the template's name.
Template FramePiece(BoardOutlineType type) {
  return {std::string(EnumName(type)), [type](Object* root) {
            root->Add<AnimationBoardLine>();
            // The drawings are centred on the grid corner.
            Show(root->AddChild("Picture", -OutlineOffset(type)), kFramePieces[static_cast<std::size_t>(type)], kFrame);
          }};
}

// `size` is the figure's width in cells.
void BuildGingerMan(Object* root, int size) {
  // The animations turn and scale this child, which leaves the root's own rotation and scale free
  // for placing the figure.
  Object* figure = root->AddChild("Figure");
  figure->Add<SpriteRenderer>(Sprite(fmt::format("gingerbread_{}", size)), kFigure);
  root->Add<AnimationGingermanUnderTile>();

  auto* animator = root->Add<Animator>();
  animator->AddState("Still");
  // Rocks four degrees to either side for 1.3 seconds and ends at 0, so that going on to "Still",
  // which has no tracks, causes no jump.
  animator->AddState("Wriggle")
      .Track(figure, Animated::Rotation, {{0, 0}, {0.2, 4}, {0.5, -4}, {0.8, 4}, {1.1, -4}, {1.3, 0}})
      .Then("Still");
  animator->AddTrigger("SetIdle", "Wriggle", "Still");
  // Freed, he jumps for joy, and one who lay on his side stands up.
  for (const auto& [name, turn] : {std::pair("NoRotation", 0.0), std::pair("Rotation", -90.0)}) {
    // The two states differ only in where the turn ends. "Rotation" swings through -82, -98 and
    // -84 degrees before it rests at -90, while "NoRotation" swings about 0 and comes back to it.
    // Both leave the figure at 1.15 times its size.
    animator->AddState(name)
        .Track(figure, Animated::Scale, {{0, 1}, {0.3, 1.2, Ease::OutBack}, {0.6, 1.05}, {0.9, 1.15}})
        .Track(figure, Animated::Rotation, {{0, 0}, {0.3, turn + 8}, {0.55, turn - 8}, {0.8, turn + 6}, {1, turn}});
    animator->AddTrigger(name, name);
  }
}

void BuildTutorialOutline(Object* root) {
  Show(root, {"tutorial_edge"}, kMark);
  // The first and last keys are both 1, so the loop repeats every 1.2 seconds without a jump.
  root->Add<Animator>()->AddState("Glow").Track(root, Animated::Alpha, {{0, 1}, {0.6, 0.55}, {1.2, 1}}).Loop();
}

void BuildTutorialCursor(Object* root) {
  // Shifts the picture so that the root's origin lies at the fingertip. Placing the root then
  // points the finger, and the scale below enlarges the hand without moving its tip.
  Show(root->AddChild("Picture", kHandCentreFromFingertip), {"tutorial_hand"}, kCursor);
  root->SetLocalScale(1.3);
}

void BuildLightning(Object* root) {
  auto* line = root->Add<LineRenderer>();
  line->sprite = Sprite("fx_lightning");
  line->startWidth = line->endWidth = 64;
  line->blend = Blend::Additive;
  line->SetSorting(SortingLayer::GameEffect, 0);
  root->Add<Lightning>()->line = line;
  auto* animator = root->Add<Animator>();
  // Has no tracks, so the line's alpha is left alone until the fade is played.
  animator->AddState("Lit");
  // The state's name comes from Lightning, so the two cannot drift apart. The fade takes 0.3
  // seconds.
  animator->AddState(Lightning::kFadeOutState).Track(root, Animated::Alpha, {{0, 1}, {0.3, 0}});
}

void BuildScoreEffect(Object* root) {
  root->SetLayer("GameEffect");
  auto* digits = root->Add<Text>("", TextStyle{.size = 38, .outlineWidth = 4, .shadowOffset = {0, -3}});
  digits->SetSorting(SortingLayer::Overlay, 0);
  // ScoreEffect reaches the text through this pointer, so the text has to be added first.
  root->Add<ScoreEffect>()->digits = digits;
}

}  // namespace

// Puts the board's components on one new object, then gives BoardManager its tile pictures and
// frame pieces. The camera is passed on to ControlAssistant.
void AddBoardToScene(Object* scene, Camera* mainCamera) {
  Object* root = scene->AddChild("Board");
  root->Add<ContentAssistant>();
  root->Add<AnimationAssistant>();
  root->Add<ControlAssistant>()->controlCamera = mainCamera;
  auto* board = root->Add<BoardManager>();
  board->SpritesSlotBackground = {Sprite("tile_0"), Sprite("tile_1")};
  // The index is the outline type's value, so PrefabBoardOutlines needs a place for each entry of
  // kFramePieces.
  for (std::size_t i = 0; i < kFramePieces.size(); ++i) {
    board->PrefabBoardOutlines[i] = FramePiece(static_cast<BoardOutlineType>(i));
  }
}

// Stores a builder under each name. The name is the key, so changing its spelling makes it a
// different template.
void RegisterBoardTemplates() {
  RegisterTemplate("SlotEmpty", BuildTiledCell);
  // A rail cell has the same components as the one above but no renderer for a tile.
  RegisterTemplate("SlotEmptyRail", BuildCell);
  RegisterPicture("JellyLayer", {"jelly"}, kFloor);
  RegisterTemplate("MilkLayer", BuildMilkLayer);
  RegisterPicture<Wall>("Wall", {"wall"}, kWall);
  RegisterNumberedPictures("Rail", kRails, kRail);
  RegisterNumberedPictures("Tunnel", kTunnels, kWall);
  // The template's name ends in the chip type itself, while the picture is chosen by the type's
  // position in the list.
  for (std::size_t id = 0; id < BoardManager::chipTypesSimple.size(); ++id) {
    RegisterPicture<AnimationRailPortal>(fmt::format("EffPotal{}", BoardManager::chipTypesSimple[id]),
                                         {kPortalSprites[id]}, kWall);
  }

  RegisterPicture<AnimationBringdownEntry>("BringDownStartInfo", {"bring_down_start"}, kMark);
  RegisterPicture<AnimationBringdownExit>("BringDownEndInfo", {"bring_down_end"}, kMark);
  RegisterPicture("CowBell", {"cow_bell"}, kMark);
  RegisterPicture("TrellwayGate", {"gate"}, kGate);
  // The gate, its milk and its arrow take three successive orders, which stacks the arrow over the
  // milk and the milk over the gate.
  RegisterPicture("Eff_QMmode_fillmilk", {"gate_milk"}, kGate + 1);
  RegisterPicture<AnimationTrellwayExit>("Eff_straw_arrow2", {"gate_arrow"}, kGate + 2);
  // The names give the figure's height and then its width in cells: 21, 42, 63 and 84. The builder
  // copies `size`, as the loop variable is gone by the time it may run.
  for (int size = 1; size <= kGingerManSizes; ++size) {
    RegisterTemplate(fmt::format("Eff_Saveginger_{}{}", 2 * size, size),
                     [size](Object* root) { BuildGingerMan(root, size); });
  }

  RegisterTemplate("TutorialOutline", BuildTutorialOutline);
  RegisterTemplate("TutorialCursor", BuildTutorialCursor);
  RegisterTemplate("Lightning", BuildLightning);
  RegisterTemplate("ScoreEffect", BuildScoreEffect);
}

}  // namespace trellway
