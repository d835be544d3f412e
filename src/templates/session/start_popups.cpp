#include <array>

#include "data/player_data_manager.h"
#include "engine/screen.h"
#include "session/popups/goal_icons.h"
#include "session/popups/popup_game_message_start.h"
#include "session/popups/popup_game_start.h"
#include "session/popups/popup_lite_tutorial.h"
#include "templates/kit/dialog.h"
#include "templates/kit/motion.h"
#include "templates/session/booster_templates.h"
#include "templates/session/level_popups.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Clicking;
using kit::Hue;

// ---- The start popup

void BuildGameStart(Object* root) {
  constexpr double kBoosterSpacing = 168;
  auto* popup = root->Add<PopupGameStart>();
  kit::Dialog dialog(popup, "", 780, {.hue = Hue::Pink});
  popup->TextLevel = dialog.title;
  popup->TextLevel->Owner()->SetName("TextLevel");

  kit::Rays(dialog.panel, {0, 190}, 300);
  dialog.PopIn(kit::Picture(dialog.panel, Sprite("mascot_happy"), {0, 195}, 230));
  kit::Heading(dialog.panel, "Choose boosters", {0, 42}, 500);
  Object* well = kit::Inset(dialog.panel, {0, -105}, {530, 200});
  double x = -kBoosterSpacing;
  for (const BoosterType kind : PlayerDataManager::enablePreBoosterIndexes) {
    dialog.PopInListed(AddPreBoosterButton(well, kind))->SetAnchoredPosition({x, 4})->SetLocalScale(1.55);
    x += kBoosterSpacing;
  }

  dialog.PopInButton(kit::PrimaryButton(dialog.panel, "ButtonPlay", "Play", dialog.Footer(),
                                        Call(popup, &PopupGameStart::OnEventButtonGamePlay), {340, 112}));
}

// ---- The start message

void BuildGoalIcon(Object* root) {
  root->SetSize({116, 116})->Add<Image>(Sprite("hud_booster"));
  root->Add<CollectBlockOnlyIcon>()->ImageTarget = kit::Picture(root, {}, {0, 3}, 84);
}

void BuildStartMessage(Object* root) {
  auto* popup = root->Add<PopupGameMessageStart>();
  popup->ShowOpenCloseTweenEffect = false;
  Object* view = root->AddChild("MainView", {}, {Screen::kPortrait.x, 290});
  popup->ObjectMainView = view;

  // Before the band, from behind which it comes out.
  popup->ObjAddMoveCountByAD =
      kit::IconTextButton(view, "ButtonAdMoves", Sprite("video_ad"), "+3 Moves", {0, -210},
                          Clicking(Call(popup, &PopupGameMessageStart::OnPressButtonAddMoveCountByAD)), Hue::Orange)
          ->Owner();

  popup->BGRectTransform = kit::Backdrop(view, Sprite("hud_message"))->Owner();
  kit::Bob(kit::Picture(view, Sprite("mascot_cheer"), {-252, 20}, 220)->Owner(), 8, 1.2);
  popup->TextMessage = kit::Label(view, "Collect them all!", {92, 66}, theme::kOutlined.Sized(44), 480);
  popup->TargetList = kit::Row(view, {92, -28}, 8);
  popup->PrefabCollect = {"GoalIcon", BuildGoalIcon};
}

// ---- The tutorial

// What is done, an arrow, and what comes of it.
struct Lesson {
  std::vector<const char*> cause;
  const char* effect;
};

const std::array<Lesson, 7> kLessons = {{
    {{"candy_red", "candy_red", "candy_red"}, "star_full"},
    {{"candy_blue", "candy_blue", "candy_blue", "candy_blue"}, "candy_row_blue"},
    {{"candy_green", "candy_green", "candy_green"}, "candy_area_green"},
    {{"candy_yellow", "candy_yellow", "candy_yellow", "candy_yellow", "candy_yellow"}, "candy_rainbow"},
    {{"candy_row_red", "candy_area_purple"}, "star_full"},
    {{"booster_hammer"}, "star_full"},
    {{"milk"}, "gate"},
}};

Object* AddLesson(Object* well, const Lesson& lesson) {
  constexpr double kSide = 64;
  Object* group = kit::Row(well, {}, 2);
  for (const char* sprite : lesson.cause) kit::Picture(group, Sprite(sprite), {}, kSide);
  kit::Picture(group, Sprite("arrow"), {}, kSide);
  kit::Breathe(kit::Picture(group, Sprite(lesson.effect), {}, 96)->Owner(), 1.12, 1.2);
  group->SetActive(false);
  return group;
}

void BuildTutorial(Object* root) {
  auto* popup = root->Add<PopupLiteTutorial>();
  kit::Dialog dialog(popup, "", 700, {.hue = Hue::Blue});
  popup->TextTutorialTitle = dialog.title;
  Object* well = dialog.PopIn(kit::Inset(dialog.panel, {0, 140}, {530, 230}));
  for (const Lesson& lesson : kLessons) popup->ObjTutorailGroups.emplace_back(AddLesson(well, lesson));
  popup->TextTutorialDesc = kit::Paragraph(dialog.panel, "", {0, -82}, {510, 180});
  dialog.OkButton("OK");
}

}  // namespace

void RegisterStartPopups() {
  kit::RegisterPopup(PopupType::PopupGameStart, BuildGameStart);
  kit::RegisterPopup(PopupType::PopupGameMessageStart, BuildStartMessage);
  kit::RegisterPopup(PopupType::PopupLiteTutorial, BuildTutorial);
}

}  // namespace trellway
