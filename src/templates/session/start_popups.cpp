/*
 * Builds the popups that lead into a level as object trees. A builder adds the popup's component
 * to the root it is given, lays out the widgets and stores in the popup's fields pointers to those
 * it will need later, while button presses come back through kit::Call. RegisterStartPopups ties
 * the builders to their popup types. The tutorial draws its pictures from a table of text rows
 * instead of hand-placed pieces.
 */
#include <array>
#include <map>

#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/motion/animator.h"
#include "engine/screen.h"
#include "session/popups/goal_icons.h"
#include "session/popups/popup_game_message_start.h"
#include "session/popups/popup_game_start.h"
#include "session/popups/popup_lite_tutorial.h"
#include "templates/board/board_templates.h"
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
  // Starts at -168 and steps by 168, so three kinds stand at -168, 0 and 168. The row is centred
  // in the well only for that number.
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
  view->Add<Button>(Call(popup, &Popup::OnEventClose))->showsState = false;
  kit::Bob(kit::Picture(view, Sprite("mascot_cheer"), {-252, 20}, 220)->Owner(), 8, 1.2);
  popup->TextMessage = kit::Label(view, "Collect them all!", {92, 66}, theme::kHeading.Sized(46), 480);
  popup->TargetList = kit::Row(view, {92, -28}, 8);
  popup->PrefabCollect = {"GoalIcon", BuildGoalIcon};
}

// ---- The tutorial

// A few cells in which a hand makes a move, then an arrow and what comes of it. In the rows, "o" is the candy, ">" the
// one that is moved, "x" the other piece, "m" milk and "*" the empty cell that the move fills; with none, it aims at
// the "x".
struct Lesson {
  std::vector<std::string_view> rows;
  const char* candy;
  const char* other;
  const char* outcome;
};

// The rows of a lesson must be equally long, as AddCells takes the width from the first. Too many
// lessons for the array do not compile, but too few would leave some without rows, on which
// front() is undefined.
const std::array<Lesson, ServerDataTable::kTutorialCount> kLessons = {{
    {{"  >", "oo*"}, "candy_red", "", "star_full"},
    {{"  > ", "oo*o"}, "candy_blue", "", "candy_row_blue"},
    {{" o  ", " o  ", ">*oo"}, "candy_green", "", "candy_area_green"},
    {{"  >  ", "oo*oo"}, "candy_yellow", "", "candy_rainbow"},
    {{">x"}, "candy_row_red", "candy_area_purple", "burst"},
    {{"> x"}, "booster_hammer", "crunchy_1", "check"},
    {{"   m", "  >m", "oo*x"}, "candy_orange", "crunchy_1", "gate"},
}};

constexpr double kLessonCell = 66;
constexpr double kLessonHand = 55;
constexpr Vec2 kLessonFingertip{6, -6};  // From the centre of the candy that it moves.

void AddHand(Object* cells, const Lesson& lesson, const Vec2& from, const Vec2& to) {
  Object* mover = kit::Picture(cells, Sprite(lesson.candy), from, kLessonCell)->Owner();
  const Sprite hand("tutorial_hand");
  // The offset from the fingertip to the centre shrinks with the picture, or the finger would miss
  // the candy. A picture 110 wide would give a scale of 0.5.
  const double handScale = kLessonHand / hand.Size().x;
  kit::Picture(mover, hand, kLessonFingertip + kHandCentreFromFingertip * handScale, kLessonHand);
  // Rests until 0.6, travels until 1.1 and rests at the goal until 1.9, when the loop starts over.
  const auto there = [](double start, double end) {
    return std::vector<Keyframe>{{0, start}, {0.6, start}, {1.1, end}, {1.9, end}};
  };
  mover->Add<Animator>()
      ->AddState("Move")
      .Track(mover, Animated::X, there(from.x, to.x))
      .Track(mover, Animated::Y, there(from.y, to.y))
      .Loop();
}

// Draws the plates and the still pieces and notes the last place of each mark, from which the
// hand's path is then read. A lesson needs a '>' and either a '*' or an 'x', since at() throws on
// a missing key.
void AddCells(Object* group, const Lesson& lesson) {
  const Vec2 count{lesson.rows.front().size(), lesson.rows.size()};
  Object* cells = group->AddChild("Cells", {}, count * kLessonCell);
  const std::map<char, const char*> pictures{{'o', lesson.candy}, {'x', lesson.other}, {'m', "milk"}};
  std::map<char, Vec2> places;
  for (std::size_t y = 0; y < lesson.rows.size(); ++y) {
    for (std::size_t x = 0; x < lesson.rows[y].size(); ++x) {
      const char mark = lesson.rows[y][x];
      if (mark == ' ') continue;
      // Rows count downwards while y points up, hence the negative cell height. In the first
      // lesson the count is 3 x 2, so the '>' in column 2 of row 0 lands at (66, 33) and the '*'
      // below it at (66, -33).
      const Vec2 place = (Vec2{x, y} - (count - 1.0) / 2) * Vec2{kLessonCell, -kLessonCell};
      places[mark] = place;
      kit::Plate(cells, Sprite("rounded"), place, Vec2{kLessonCell - 3}, theme::kPlum.WithAlpha(0.3));
      // '>' and '*' are not in the map: AddHand draws the first because it moves, and the second
      // stays an empty plate.
      if (pictures.contains(mark)) kit::Picture(cells, Sprite(pictures.at(mark)), place, kLessonCell);
    }
  }
  AddHand(cells, lesson, places.at('>'), places.at(places.contains('*') ? '*' : 'x'));
}

Object* AddLesson(Object* well, const Lesson& lesson) {
  Object* group = kit::Row(well, {}, 10);
  AddCells(group, lesson);
  kit::Picture(group, Sprite("arrow"), {}, 52);
  kit::Breathe(kit::Picture(group, Sprite(lesson.outcome), {}, 96)->Owner(), 1.12, 1.2);
  // The groups all lie at the same place in the well, so they start hidden and the popup has to
  // show the one it wants.
  group->SetActive(false);
  return group;
}

void BuildTutorial(Object* root) {
  auto* popup = root->Add<PopupLiteTutorial>();
  kit::Dialog dialog(popup, "", 700, {.hue = Hue::Blue});
  popup->TextTutorialTitle = dialog.title;
  Object* well = dialog.PopIn(kit::Inset(dialog.panel, {0, 130}, {530, 250}));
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
