// The scene "Lobby": the logo over the list of episodes, each of which opens into a road of level balls.
#include "engine/diagnostics/log.h"
#include "engine/ui/canvas.h"
#include "meta/lobby/episodes.h"
#include "meta/lobby/lobby_manager.h"
#include "meta/lobby/scene_lobby.h"
#include "meta/lobby/ui_episode_item_list.h"
#include "meta/lobby/ui_level_ball_button_event.h"
#include "shell/widgets/ui_tween_scale.h"
#include "templates/kit/dialog.h"
#include "templates/kit/motion.h"
#include "templates/services/services_templates.h"
#include "templates/shell/shell_templates.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Clicking;

constexpr double kLobbyDepth = 0;
constexpr int kSceneryCount = 3;
constexpr Vec2 kRowSize{660, 150};
constexpr Vec2 kMapSize{660, 570};
constexpr double kBallSide = 104;
constexpr double kHeaderHeight = 278;  // The coin bar, the logo and the event buttons.

// The road of every map snakes through five places on each of four lines.
std::vector<Vec2> RoadPlaces() {
  // Lines of odd index run backwards, so the road turns down at its end instead of jumping across:
  // place 4 is at (220, 205), place 5 right below at (220, 70), and place 9 back at (-220, 70).
  // The fourth line lies at 205 - 3 * 135 = -200; a fifth would fall at -335, past the map's lower
  // edge at -285.
  constexpr int kPerLine = 5;
  constexpr Vec2 kFirst{-220, 205};
  constexpr Vec2 kStep{110, -135};
  std::vector<Vec2> places;
  for (int i = 0; i < kLevelsPerEpisode; ++i) {
    const int line = i / kPerLine;
    const int column = line % 2 == 0 ? i % kPerLine : kPerLine - 1 - i % kPerLine;
    places.push_back(kFirst + kStep * Vec2{column, line});
  }
  return places;
}

// Builds the pictures for the states of a ball together, then the number and the reward, which lie
// on top because they are added later. The component is handed none of these pieces, so their
// names are what tells them apart.
void BuildLevelBall(Object* root) {
  auto* ball = root->SetSize({kBallSide, kBallSide})->Add<UILevelBallButtonEvent>();
  root->Add<Button>(Call(ball, &UILevelBallButtonEvent::OnPressLevelBallButton));
  kit::Picture(root->AddChild("Cleared"), Sprite("level_ball_pink"));
  kit::Picture(root->AddChild("Disabled"), Sprite("level_ball_grey"));

  Object* current = root->AddChild("Current");
  current->Add<CanvasGroup>()->takesPointer = false;  // The marker reaches over the ball above.
  kit::Rays(current, {}, 190, kWhite);
  kit::Picture(current, Sprite("level_ball_green"));
  // With its centre 72 up and a side of 78, the marker reaches to about 111, while the ball on the
  // line above starts at 135 - 52 = 83.
  kit::Bob(kit::Picture(current, Sprite("player_marker"), {0, 72}, 78)->Owner(), 10, 1.1);

  kit::Label(root, "", {0, 4}, theme::kOutlined.Sized(38), 72)->Owner()->SetName("TextLevel");
  Object* reward = kit::Picture(root, Sprite("level_reward"), {34, -34}, 58)->Owner();
  reward->SetName("RewardBox");
  kit::Breathe(reward, 1.12, 1.4);
  root->AddChild("SeasonEvent", {34, -34})->Add<Image>();
}

// Places a box by its top edge, though positions are those of the centre: drop is the gap below
// the row's top. The map, dropped by 150 and 570 high, gets y = -150 - 285 = -435. The anchor
// keeps that gap when the row's height changes.
Object* AddFromTop(Object* row, std::string name, double drop, const Vec2& size) {
  return row->AddChild(std::move(name), {0, -drop - size.y / 2}, size)->SetAnchor(anchor::kTop);
}

void AddRowHeader(UIEpisodeItemList* row) {
  Object* header = AddFromTop(row->Owner(), "Header", 0, kRowSize);
  row->ImageBanner = header->Add<Image>();
  row->ImageBanner->takesPointer = true;

  row->ObjButtonLocked = header->AddChild("Locked")->Stretch();
  row->ObjButtonLocked->Add<Image>(Sprite("episode_locked"));
  kit::Picture(row->ObjButtonLocked, Sprite("lock"), {262, 4});

  row->ObjButtonNormal = header->AddChild("ButtonEpisode")->Stretch();
  row->ObjButtonNormal->Add<Button>([row] { row->OnPressButton(/*doNotTween=*/false); });
  row->ImageEpisodeState = kit::Picture(row->ObjButtonNormal, Sprite("arrow"), {262, 4});
  row->ImageEpisodeState->Owner()->Add<UIEpisodeControlArrow>();

  // Added after both looks of the header, so the texts lie over either. Centred at -120 and 330
  // wide, they span -285 to 45 and stay clear of the arrow or lock at 262.
  row->TextEpisodeNo = kit::Label(header, "", {-120, 24}, theme::kOutlined.Sized(46), 330, Align::Left);
  row->TextLevelRange =
      kit::Label(header, "", {-120, -26}, theme::kOutlined.Sized(26).Tinted(theme::kCream), 330, Align::Left);
}

void BuildEpisodeRow(Object* root) {
  auto* row = root->SetSize(kRowSize)->Add<UIEpisodeItemList>();
  // The row is built 150 high, just the header, and the map and balls hang from 150 down, so the
  // clip hides them until the row is made taller; 150 + 570 = 720 shows them whole.
  root->Add<ClipRect>();
  row->RectPanel = root;
  row->ImageMap = AddFromTop(root, "Map", kRowSize.y, kMapSize)->Add<Image>();
  row->ImageMap->Owner()->SetActive(false);
  AddRowHeader(row);
  // After the header, which the player's marker reaches over from the first line.
  row->PosLevelBallParent = AddFromTop(root, "Balls", kRowSize.y, kMapSize);
  // A recipe and not a ball: none is made while the row is built. Their places go along in
  // ballPlaces, in the order of the road.
  row->TemplateLevelBall = {"LevelBall", BuildLevelBall};
  row->ballPlaces = RoadPlaces();
  row->seasonMarks = {{"BlackFriday", Sprite("season_black_friday")},
                      {"Christmas", Sprite("season_christmas")},
                      {"Valentine", Sprite("season_valentine")}};
  for (int i = 1; i <= kSceneryCount; ++i) {
    row->sceneries.push_back({Sprite(fmt::format("episode_{}", i)), Sprite(fmt::format("map_{}", i))});
  }
}

void AddEpisodeList(SceneLobby* lobby, Object* canvas) {
  constexpr double kRoomForFooter = 50;
  Object* panel = canvas->AddChild("EpisodePanel")->Stretch()->SetOffsets({}, {0, -kHeaderHeight});
  ScrollView* list = kit::ScrollList(panel, "EpisodeList", {}, {}, 0);
  list->Owner()->Stretch()->SetOffsets({0, kRoomForFooter}, {});
  // The rows scroll away under this rail.
  kit::Plate(panel, Sprite("gauge_fill_pink"), {0, 6}, {704, 22})->Owner()->SetAnchor(anchor::kTop);
  lobby->RTLevelBallScrollPanel = panel;
  lobby->LevelBallScrollRect = list;
  lobby->PrefabEpisodeListItem = {"Episode", BuildEpisodeRow};

  // The first row comes from the same builder as the later ones and so is wired alike. The builder
  // must run before Get, as it is what adds the component.
  Object* firstRow = list->content->AddChild("Episode");
  BuildEpisodeRow(firstRow);
  lobby->BaseEpisodeListItem = firstRow->Get<UIEpisodeItemList>();

  lobby->LuCPBannerListItem = AddPromotionBanner(list->content, kRowSize);
}

void AddHeader(SceneLobby* lobby, Object* canvas) {
  Object* header = canvas->AddChild("Header")->SetAnchor(anchor::kTop);
  // The logo's box reaches down over the first row, which must still take the player's taps.
  kit::Picture(header, Sprite("logo"), {0, -186}, 420)->takesPointer = false;
  AddOptionButton(header, {302, -58}, UIOptionButton::OptionMenuType::Lobby);
  Button* spin = kit::PictureButton(header, "ButtonDailySpin", Sprite("event_daily_spin"), {-284, -196},
                                    Clicking(Call(lobby, &SceneLobby::OnPressDailySpin)));
  kit::Breathe(spin->Owner(), 1.06, 1.6);

  // The event icons hang down from the right of the logo.
  lobby->iconTargetRect = kit::Column(header, {284, -136}, 4)->SetPivot(anchor::kTop);
  lobby->iconTargetRect->SetName("EventIcons");
}

// The buttons stand clear of the strip that the banner ad takes.
void AddFooter(SceneLobby* lobby, LobbyManager* manager, Object* canvas) {
  Object* footer = canvas->AddChild("Footer", {0, 146})->SetAnchor(anchor::kBottom);
  // The list runs down to 50 above the canvas edge while the tray covers up to 146 - 34 + 120 =
  // 232, so rows pass behind it. Taking the pointer keeps taps between the buttons from landing on
  // those rows.
  kit::Plate(footer, Sprite("hud_tray"), {0, -34}, {760, 240})->takesPointer = true;
  Button* play = kit::PrimaryButton(footer, "ButtonStartLevel", "Play", {},
                                    Call(manager, &LobbyManager::OnPressStartLevel), {360, 116});
  // Two quick wobbles and a rest, as the coin bar's badge: a lobby at rest then mostly stands still.
  auto* pulse = play->Owner()->Add<UITweenScale>();
  pulse->duration = 0.08;
  pulse->scaleDiff = {0.05, 0.05};
  pulse->loop = true;

  Button* promotion = kit::PictureButton(footer, "ButtonPromotion", Sprite("event_more_games"), {-270, 0},
                                         Clicking(Call(lobby, &SceneLobby::OnPressHalvexPromotion)));
  lobby->ImageHalvexCrossPromotionButtonIcon = promotion->Owner()->AddChild("Icon", {0, 4}, {72, 72})->Add<RawImage>();
  lobby->ObjNoAdsButton =
      kit::PictureButton(footer, "ButtonNoAds", Sprite("no_ads"), {270, 0}, Call(lobby, &SceneLobby::OnPressNoAds))
          ->Owner();
}

void BuildLobby(Object* root) {
  auto* lobby = root->Add<SceneLobby>();
  Object* canvas = Canvas::AddWithCamera(root, "Lobby", kLobbyDepth)->Owner();
  // Has to come before front() below, which needs a background in the list.
  for (int i = 1; i <= kSceneryCount; ++i) lobby->episodeBackgrounds.emplace_back(fmt::format("bg_lobby_{}", i));
  lobby->BgRectTransform = kit::Picture(canvas, lobby->episodeBackgrounds.front())->Owner();
  // Later children lie over earlier ones, so the header and the footer come after the list that
  // scrolls beneath them.
  AddEpisodeList(lobby, canvas);
  AddHeader(lobby, canvas);
  AddFooter(lobby, root->Add<LobbyManager>(), canvas);
}

}  // namespace

void RegisterLobbyTemplates() { RegisterTemplate("Lobby", BuildLobby); }

}  // namespace trellway
