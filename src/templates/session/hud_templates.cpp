/*
 * Builds everything that lies over the board during a level: the goals, score, moves, booster bar,
 * advert booster and the area for skipping the end bonus. AddHudToScene puts up a canvas with its
 * own camera and a portrait frame in it. AddLayout fills the frame from its corners and stores the
 * parts in the portrait HUD, while the parts outside the layout's concern go to CPanelGameUI.
 * Order matters throughout, since later parts draw over earlier ones and some hang from objects
 * that an earlier step created.
 */
#include "templates/session/hud_templates.h"

#include <algorithm>
#include <string>

#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_collect_block.h"
#include "session/hud/in_game_ui_orientation_portrait.h"
#include "session/scene_game.h"
#include "shell/widgets/gradient.h"
#include "templates/kit/kit.h"
#include "templates/kit/motion.h"
#include "templates/session/booster_templates.h"
#include "templates/shell/shell_templates.h"

namespace trellway {

namespace {

using Hud = InGameUIOrientationPortrait;
using kit::Breathe;
using kit::Hue;
using kit::PopInWhenShown;

// Lies between the depths of the board's camera, 0, and the effect camera, 5, so effects can fly
// over the HUD.
constexpr double kHudDepth = 0.5;
// What the HUD takes from the top and the bottom of the screen.
constexpr double kTopHeight = 252;
constexpr double kBottomHeight = 150;

// The position counts from the given corner, so the anchor is set first. On the top left, {102,
// -36} means 102 to the right and 36 down.
Object* AddPart(Object* layout, std::string name, const Vec2& corner, const Vec2& position, const Vec2& size = {}) {
  return layout->AddChild(std::move(name), {}, size)->SetAnchor(corner)->SetAnchoredPosition(position);
}

void BuildGoalCounter(Object* root) {
  auto* counter = root->SetSize({84, 100})->Add<InGameUICollectBlock>();
  counter->ImageTarget = root->AddChild("Icon", {0, 16}, {74, 74})->Add<Image>();
  counter->ImageTarget->preserveAspect = true;
  counter->TextTargetCount = kit::Label(root, "", {0, -31}, {38, theme::kInk, kWhite}, 88);
  counter->TextTargetCount->Owner()->SetName("TextTargetCount");
  // Must come after the label, at the same place, to cover it. It is 44 wide against the label's
  // 88, so it hides a single digit but not a long number.
  counter->ObjCheck = kit::Plate(root, Sprite("disc"), {0, -31}, {44, 44}, theme::kCream)->Owner();  // Hides the 0.
  kit::Picture(counter->ObjCheck, Sprite("check"), {2, 2}, 54);
  PopInWhenShown(counter->ObjCheck);
}

void AddLevel(Hud* hud) {
  hud->TweenValueLevelInfo = AddPart(hud->Owner(), "LevelInfo", anchor::kTopLeft, {102, -36});
  hud->TextLevel = kit::Badge(hud->TweenValueLevelInfo, "", {}, Hue::Purple, 136);
  hud->TextLevel->Owner()->SetName("TextLevel");
}

void AddMoves(Hud* hud) {
  Object* info = AddPart(hud->Owner(), "MoveInfo", anchor::kTopLeft, {102, -158});
  hud->TweenValueMoveInfo = info;
  // Things thrown at the move counter aim at the same object that the HUD slides in and out.
  hud->throwingTarget = info;
  // Keyed by the number of moves, so there is a picture for 1, 3 and 5 only.
  hud->moveIcons = {
      {1, Sprite("booster_one_move")}, {3, Sprite("booster_plus_moves")}, {5, Sprite("booster_five_moves")}};
  kit::Picture(info, Sprite("hud_moves"), {}, 188);
  // The count turns red when moves run short, which needs a light ground.
  kit::Plate(info, Sprite("disc"), {0, 2}, {116, 116}, theme::kCream);
  kit::Label(info, "Moves", {0, 36}, theme::kHeading.Sized(22));
  hud->TextMoveCount = kit::Label(info, "", {0, -12}, theme::kNumber.Sized(68), 112);
  hud->TextMoveCount->Owner()->SetName("TextMoveCount");
  hud->TextMoveCount->Owner()->Add<Gradient>();
}

void AddGoals(Hud* hud) {
  // The plate is 420 wide around -314, so it ends 104 short of the right edge and leaves that
  // corner to the gear.
  Object* info = AddPart(hud->Owner(), "CollectInfo", anchor::kTopRight, {-314, -74});
  hud->TweenValueCollectInfo = info;
  kit::Plate(info, Sprite("hud_plate"), {}, {420, 128});
  hud->ObjCollectParent = kit::Row(info, {0, 4}, 12);
  hud->PrefabCollect = {"Goal", BuildGoalCounter};
}

void AddScore(Hud* hud) {
  constexpr double kFirstGaugeX = -42;
  constexpr double kGaugeLength = 104;
  Object* info = AddPart(hud->Owner(), "ScoreInfo", anchor::kTopRight, {-268, -222});
  hud->TweenValueScoreInfo = info;
  kit::Plate(info, Sprite("hud_plate"), {}, {512, 76});

  hud->TextScore = kit::Label(info->AddChild("Score", {-168, 4}), "", {}, theme::kBody.Sized(34), 136);
  hud->TextScore->Owner()->SetName("TextScore");

  // The gauges join end to end: the first is centred at -42 and the second at 62, so they meet at
  // 10. FullStarEffects needs at least as many places as there are gauges.
  for (std::size_t i = 0; i < hud->starGauges.size(); ++i) {
    const double x = kFirstGaugeX + kGaugeLength * static_cast<double>(i);
    hud->starGauges[i] = kit::Gauge(info, {x, 4}, {kGaugeLength, 30}, Hue::Gold);
  }
  // After all the gauges, so that each star covers the joint between two.
  for (std::size_t i = 0; i < hud->starGauges.size(); ++i) {
    // Half a length to the right of the gauge's centre is its end: -42 + 52 = 10 for the first
    // star.
    const double x = hud->starGauges[i]->Owner()->AnchoredPosition().x + kGaugeLength / 2;
    hud->FullStarEffects[i] = kit::Star(info, {x, 6}, 56);
    PopInWhenShown(hud->FullStarEffects[i]);
  }
}

void AddGear(Hud* hud) {
  hud->TweenValueOption = AddPart(hud->Owner(), "Option", anchor::kTopRight, {-54, -72});
  AddOptionButton(hud->TweenValueOption, {}, UIOptionButton::OptionMenuType::Game);
}

void AddBoosterBar(Hud* hud) {
  // The bar slides between x -320 and 320 of this holder, which makes that the whole width of the screen.
  constexpr double kHolderScale = Screen::kPortrait.x / 640;
  // Zero is the right edge of the screen. At -320 the bar is centred on the screen; at 320 its
  // left side is at 320 - 316 = 4, just out of sight.
  Object* holder = AddPart(hud->Owner(), "BoosterHolder", anchor::kBottomRight, {});
  holder->SetLocalScale(kHolderScale);

  Object* bar = holder->AddChild("BoosterBar", {0, 68}, {632, 144});
  bar->SetLayer("UIInGame");
  bar->Add<Image>(Sprite("hud_tray"));
  bar->Add<RowLayout>(Axis::Horizontal, 28);
  hud->TweenValueBoosterButton = bar;
  // The object that slides is also the parent of the buttons, so they travel with the bar and its
  // row layout spaces them.
  hud->boosterRoot = bar;
  // Hung from the layout and not from the holder, whose scale would distort it. The height is the
  // one used for BoardTop, so the guide ends where the board's area begins.
  AddBoosterGuide(hud->Owner(), kTopHeight);
}

// A child of the move counter, so it moves along with it. AddMoves has to run first.
void AddRewardBox(Hud* hud) {
  hud->ObjBonusLevelRewardBox = kit::Picture(hud->TweenValueMoveInfo, Sprite("gift_pink"), {-64, -68}, 68)->Owner();
  Breathe(hud->ObjBonusLevelRewardBox, 1.12, 1.4);
  hud->ObjBonusLevelRewardBox->SetActive(false);
}

Hud* AddLayout(Object* frame) {
  Object* layout = frame->AddChild("Portrait")->Stretch();
  auto* hud = layout->Add<Hud>();
  // These two markers have no size and draw nothing. They bound the space between the top and the
  // bottom of the HUD that is left for the board.
  hud->AnchorBoardPositionTop = AddPart(layout, "BoardTop", anchor::kTop, {0, -kTopHeight});
  hud->AnchorBoardPositionBottom = AddPart(layout, "BoardBottom", anchor::kBottom, {0, kBottomHeight});

  const Sprite bar("hud_top");
  // Lowered by half its own height, so that its upper edge meets the top of the screen. It goes in
  // before the other parts, which lie on it.
  AddPart(layout, "TopBar", anchor::kTop, {0, -bar.Size().y / 2}, bar.Size())->Add<Image>(bar);
  AddGoals(hud);
  AddScore(hud);
  AddLevel(hud);
  AddMoves(hud);
  AddRewardBox(hud);
  AddGear(hud);
  AddBoosterBar(hud);
  return hud;
}

// Each strip is a clipped window onto its own copy of the background. The copies join the scene's
// list behind the main background, so the scene can give all of them the same picture.
void AddBoardMask(CPanelGameUI* panel, SceneGame* scene) {
  panel->ObjBGMask = panel->Owner()->AddChild("BoardMask")->Stretch();
  for (Ref<Object>& strip : panel->maskStrips) {
    strip = panel->ObjBGMask->AddChild("Strip");
    strip->Add<ClipRect>();
    scene->backgrounds.emplace_back(strip->AddChild("Background", {}, BackgroundSize())->Add<Image>());
  }
  panel->ObjBGMask->SetActive(false);
}

void AddAdBooster(CPanelGameUI* panel, Object* layout) {
  // Row and column sprites share this order, so one index means the same colour in both arrays.
  constexpr std::array<const char*, 6> kColours = {"red", "orange", "yellow", "green", "blue", "purple"};
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    panel->SpriteHBombs[i] = Sprite(std::string("candy_row_") + kColours[i]);
    panel->SpriteVBombs[i] = Sprite(std::string("candy_column_") + kColours[i]);
  }

  Object* button = kit::PictureButton(
                       layout, "ButtonAdBooster", Sprite("hud_booster"), {}, [panel] { panel->OnPressAdBooster(); }, 88)
                       ->Owner();
  button->SetAnchor(anchor::kTopRight)->SetAnchoredPosition({-56, -304});
  panel->ObjButtonAdBooster = button;
  // Shows the red row bomb to begin with, which is why the arrays are filled before the button is
  // made.
  panel->ImageAdBoosterIcon = kit::Picture(button, panel->SpriteHBombs[0], {0, 2}, 60);
  Breathe(kit::Picture(button, Sprite("video_ad"), {-34, -22}, 48)->Owner(), 1.12, 1.2);
}

void AddSkipArea(CPanelGameUI* panel, Object* frame) {
  Object* area = frame->AddChild("ButtonSkip")->Stretch();
  // An invisible image that exists only to catch taps over the whole frame. The button's visible
  // state is turned off, as it would tint this area.
  area->Add<Image>(Sprite(), kClear)->takesPointer = true;
  area->Add<Button>([panel] { panel->OnPressTouchToSkipGameEndBonus(); })->showsState = false;
  Object* hint = AddPart(area, "Hint", anchor::kBottom, {0, 110});
  kit::Label(hint, "Tap to skip", {}, theme::kOutlined.Sized(42));
  // Only the hint pulses; the area that takes the tap keeps its size.
  Breathe(hint, 1.08, 1.2);
  panel->ObjTouchToSkipEndBonusTime = area;
}

}  // namespace

// Scales the portrait size by the screen's width and keeps its proportions: a screen twice as wide
// as the portrait doubles both sides. The backdrop and the mask strips use the same size, so their
// pictures can line up.
Vec2 BackgroundSize() { return Screen::kPortrait * (Screen::Width() / Screen::kPortrait.x); }

Camera* AddHudToScene(SceneGame* scene) {
  Canvas* canvas = Canvas::AddWithCamera(scene->Owner(), "HUD", kHudDepth);
  auto* panel = canvas->Owner()->Add<CPanelGameUI>();
  // Goes on the canvas before the frame, so it lies behind the HUD and is not clipped to the
  // portrait shape.
  AddBoardMask(panel, scene);

  // The editor's screen is wide and low; the HUD keeps its shape there, in the middle.
  Object* frame = canvas->Owner()->AddChild("Frame", {}, Screen::kPortrait);
  // The height decides the scale, so the frame fills the screen from top to bottom at any width.
  frame->SetLocalScale(Screen::Height() / Screen::kPortrait.y);
  // On a wide screen, parts that slide out, such as the booster bar, would otherwise stay visible
  // beside the frame.
  frame->Add<ClipRect>();

  panel->varPortrait = AddLayout(frame);
  AddAdBooster(panel, panel->varPortrait->Owner());
  // Last in the frame, so it lies over the other controls and gets the tap before they do.
  AddSkipArea(panel, frame);
  return canvas->camera;
}

}  // namespace trellway
