// The editor's scene: the top bar, the canvas, the tabs and the drawer of options. Also the test tool's settings.
#include <fmt/format.h>

#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_main_menu_mode.h"
#include "editor/panels/map_tool_option_menu.h"
#include "editor/panels/map_tool_top_menu.h"
#include "editor/scene_level_test_tool.h"
#include "editor/scene_map_tool.h"
#include "engine/ui/canvas.h"
#include "templates/editor/editor_kit.h"
#include "templates/shell/shell_templates.h"
#include "templates/templates.h"

namespace trellway {
namespace editor_kit {
namespace {

// Top left corner shared by all the tab pages. Other places are worked out from it: the tab
// buttons start at its x, the drawer's height uses its y, and the message line starts 8 to the
// right of it.
constexpr Vec2 kPageCorner{714, 140};
// Tab buttons are 40 high, so a row starting at 96 ends at 136 and leaves a gap of 4 above the
// pages at 140.
constexpr double kTabsY = 96;
constexpr double kFooterY = 854;

// One row per tab. AddTabs makes a page and a button from each row, in table order, so a new tab
// needs only a new row and its builder.
struct Tab {
  const char* name;
  const char* caption;
  void (*build)(Object* page, MapToolManager* editor);
};

constexpr Tab kTabs[] = {
    {"TabSlot", "Cells", BuildCellsPage},      {"TabDirection", "Flow", BuildFlowPage},
    {"TabBlock", "Candies", BuildCandiesPage}, {"TabObstacle", "Obstacles", BuildObstaclesPage},
    {"TabDrop", "Colours", BuildColoursPage},  {"TabCollect", "Goals", BuildGoalsPage},
    {"TabMode", "Mode", BuildModePage},
};

// The place of a control of the top bar, under its label.
Area Labelled(Object* bar, std::string label, double x, double width) {
  // The label takes y 8 to 32 and the control starts at 34. For x 16 and width 166 the words go at
  // x 20, and the area handed back is {16, 34, 166}.
  Words(bar, std::move(label), {x + 4, 8, width, 24}, 15, kSoftText);
  return {x, 34, width};
}

void AddLevelChoice(Object* bar, MapToolTopMenu* menu) {
  menu->DropDownEpisode = Choice(bar, "DropDownEpisode", Labelled(bar, "Episode", 16, 166),
                                 [menu](int index) { menu->OnSelectDropDownEpisode(index); });
  GlyphButton(bar, "ButtonPrevLevel", "glyph_left", {196, 34, 36}, [menu] { menu->OnPressButtonPrevLevel(); });
  menu->DropDownLevel = Choice(bar, "DropDownLevel", Labelled(bar, "Level", 236, 166),
                               [menu](int index) { menu->OnSelectDropDownLevel(index); });
  GlyphButton(bar, "ButtonNextLevel", "glyph_right", {406, 34, 36}, [menu] { menu->OnPressButtonNextLevel(); });
}

void AddLevelHeader(Object* bar, MapToolTopMenu* menu) {
  menu->DropDownGameMode = Choice(bar, "DropDownGameMode", Labelled(bar, "Mode", 456, 214),
                                  [menu](int index) { menu->OnSelectDropDownGameMode(index); });
  menu->DropDownMoveCount = Choice(bar, "DropDownMoveCount", Labelled(bar, "Moves", 682, 136),
                                   [menu](int index) { menu->OnSelectDropDownMoveCount(index); });
  // The score fields share one parent, which the menu keeps so that it can handle them as a group.
  // The parent is stretched over the bar, so places inside it are still counted from the bar's
  // corner.
  Object* scores = menu->ObjScorePanel = bar->AddChild("ScorePanel")->Stretch();
  for (int star = 0; star < MapData::MaxStars; ++star) {
    // Columns are 94 wide with a gap of 4, so they start at 830, 928 and 1026. A fourth would
    // start at 1124 and run into the goals plate at 1132.
    const Area area = Labelled(scores, star == 0 ? "1 star" : fmt::format("{} stars", star + 1), 830 + 98 * star, 94);
    // The handler copies `star`, since the loop variable has moved on by the time a score is
    // edited.
    menu->InputTextScore[star] = NumberField(scores, fmt::format("InputScore{}", star), area,
                                             [menu, star] { menu->OnValueChangedInputScore(star); });
  }
  Object* goals = Plate(bar, "Goals", {1132, 8, 228, 68}, kWell);
  // Each slot is 56 wide from x 2, so the plate's width of 228 holds four slots (2 + 4 * 56 =
  // 226). A larger MaxCollect needs a wider plate.
  for (int index = 0; index < MapData::MaxCollect; ++index) {
    Object* info = Box(goals, "CollectInfo", {2 + 56.0 * index, 0, 56, 68});
    menu->ObjCollectInfos[index] = {info, Box(info, "Icon", {8, 4, 40, 40}),
                                    Words(info, "", {0, 42, 56, 24}, 17, kWhite, Align::Centre)};
  }
}

void AddTopBar(Object* desk, MapToolManager* editor) {
  Object* bar = Box(desk, "TopBar", {0, 0, SceneMapTool::kScreen.x, 84});
  bar->Add<Image>(Sprite(), kPanel);
  auto* menu = bar->Add<MapToolTopMenu>();
  // Has to be set before the tabs, the sub-board bar and the drawer are built: AddSubBoardBar and
  // AddOptions go through editor->topMenu while they build.
  editor->topMenu = menu;
  AddLevelChoice(bar, menu);
  AddLevelHeader(bar, menu);
  menu->ButtonPlay =
      TextButton(bar, "ButtonPlay", "Play", {1370, 14, 108, 60}, [menu] { menu->OnPressButtonGamePlay(); });
  menu->ButtonSaveMobile = TextButton(
      bar, "ButtonSave", "Save", {1482, 14, 108, 60}, [menu] { menu->OnPressButtonSaveMobile(); }, Hue::Green);
}

void AddTabs(Object* desk, MapToolManager* editor) {
  // Widening the page by one gap before dividing makes the row end flush with it: seven pitches
  // less the last gap of 4 come to exactly kPageSize.x.
  constexpr double kPitch = (kPageSize.x + 4) / std::size(kTabs);
  Object* tabs = desk->AddChild("MainMenu")->Stretch();
  auto* menu = tabs->Add<MapToolMainMenu>();
  for (int index = 0; const Tab& tab : kTabs) {
    Object* page = Plate(tabs, "Page", {kPageCorner.x, kPageCorner.y, kPageSize.x, kPageSize.y}, kPanel);
    // The pages lie on top of each other in the same place, so each starts switched off. One is
    // shown when its tab reports to OnSelectMainMenuTab.
    page->SetActive(false);
    tab.build(page, editor);

    const Area face{0, 0, kPitch - 4, 40};
    Object* button = Plate(tabs, tab.name, {kPageCorner.x + kPitch * index++, kTabsY, face.width, face.height}, kPanel);
    auto* toggle = button->Add<Toggle>();
    // All the toggles name the same object as their group, which is what ties them together as one
    // set of tabs.
    toggle->group = tabs;
    toggle->shownWhenOn = Plate(button, "Chosen", face, theme::kBerry);
    Words(button, tab.caption, face, 17, kWhite, Align::Centre);
    // The handler holds the page pointer by value, so it does not depend on the loop or on the
    // table row after this function returns.
    toggle->onValueChanged.Add(editor, [editor, page](bool isOn) {
      // The event also fires with false for the tab that is being left. Without this test that tab
      // would select its own page again.
      if (isOn) editor->OnSelectMainMenuTab(page);
    });
    // Only the first row of the table gets in here, so reordering kTabs also changes which tab the
    // menu holds as its first.
    if (!menu->firstOnTabMenu) menu->firstOnTabMenu = toggle;
  }
}

// Under the canvas rather than on the Mode tab, since a designer changes sub-board while painting.
void AddSubBoardBar(Object* desk, MapToolManager* editor) {
  // The button handlers below copy this pointer as it is now, so it must be set before this
  // function runs. That is why the bar is built after AddTabs, which runs the page builders.
  MapToolMainMenuMode* menu = editor->mainMenuMode;
  Object* bar = Box(desk, "SubBoards", {44, kFooterY, 648});
  // Both modes are mapped to the same bar object, so they share one set of controls instead of
  // having a bar each.
  for (const GoalTarget mode : {GoalTarget::Trellway, GoalTarget::Digging}) {
    editor->topMenu->dicModeSubMenu.emplace(mode, bar);
  }
  Words(bar, "Sub-board", {4, 0, 100});
  GlyphButton(bar, "ButtonPrevSubLevel", "glyph_left", {110, 0, 36}, [menu] { menu->OnPressButtonPrevSubLevel(); });
  menu->DropDownSubLevel =
      Choice(bar, "DropDownSubLevel", {150, 0, 150}, [menu](int index) { menu->OnSelectDropDownSubLevel(index); });
  GlyphButton(bar, "ButtonNextSubLevel", "glyph_right", {304, 0, 36}, [menu] { menu->OnPressButtonNextSubLevel(); });
  TextButton(bar, "ButtonNewSubLevel", "Add", {400, 0, 120, 42}, [menu] { menu->OnPressButtonNewSubLevel(); });
  TextButton(
      bar, "ButtonRemoveSubLevel", "Remove", {528, 0, 120, 42}, [menu] { menu->OnPressButtonRemoveSubLevel(); },
      Hue::Red);
}

void AddLayerToggles(Object* drawer, MapToolManager* editor) {
  struct LayerToggle {
    const char* name;
    const char* caption;
    void (MapToolManager::*show)(bool);
  };
  constexpr LayerToggle kLayers[] = {
      {"ToggleDirectionLayer", "Fall arrows", &MapToolManager::ToggleShowDirectionLayer},
      {"ToggleMovingLayer", "Moving", &MapToolManager::ToggleShowMovingLayer},
      {"ToggleRotationLayer", "Rotating", &MapToolManager::ToggleShowRotationLayer},
      {"ToggleRescueBearLayer", "Ginger men", &MapToolManager::ToggleShowRescueBearLayer},
  };
  Words(drawer, "Show", {12, 8, 130, 28}, 18, theme::kGold);
  editor->ObjGroupLayerMenu = drawer->AddChild("Layers")->Stretch();
  double y = 44;
  for (const LayerToggle& layer : kLayers) {
    // The toggles go under the group object that the editor keeps, so the four layers can be
    // handled together. bind_front copies the member pointer and the editor, which leaves a call
    // that takes just the bool.
    CheckBox(editor->ObjGroupLayerMenu, layer.name, layer.caption, {10, y, 136, 30},
             std::bind_front(layer.show, editor));
    y += 38;
  }
  // After four steps of 38 from 44, y is 196 here. This box hangs on the drawer itself and not on
  // the layer group, so what is done to that group does not touch it.
  CheckBox(drawer, "ToggleScorePanel", "Star scores", {10, y, 136, 30}, [editor](bool isOn) {
    editor->topMenu->ToggleScoreDetailPanel(isOn);
  })->SetOn(true);
}

void AddOptions(Object* desk, MapToolManager* editor) {
  // The height is 140 + kPageSize.y - 96, so the drawer runs from the top of the tab buttons down
  // to the bottom of the pages.
  Object* drawer = Plate(desk, "Options", {0, 0, 151, kPageCorner.y + kPageSize.y - kTabsY}, kPanel);
  // The drawer's top left corner is pinned to the screen's top right corner, so it lies wholly
  // beyond the right edge and covers none of the panels. Anchored positions count upwards, hence
  // the minus sign.
  drawer->SetAnchor(anchor::kTopRight)->SetPivot(anchor::kTopLeft)->SetAnchoredPosition({0, -kTabsY});
  auto* menu = drawer->Add<MapToolOptionMenu>();
  menu->ViewPanel = drawer;
  AddLayerToggles(drawer, editor);

  // Buttons are 46 high and the rows are 50 apart, as in 286, 336 and 386, which leaves 4 between
  // them.
  const auto row = [](double y) { return Area{6, y, 139, 46}; };
  Words(drawer, "This level", {12, 252, 130, 28}, 18, theme::kGold);
  TextButton(drawer, "ButtonLevelCopy", "Copy", row(286), [menu] { menu->OnPressLevelCopy(); });
  menu->ButtonLevelPaste =
      TextButton(drawer, "ButtonLevelPaste", "Paste", row(336), [menu] { menu->OnPressLevelPaste(); });
  // Paste starts disabled, unlike the other buttons here. The menu keeps the pointer so that it
  // can change this later.
  menu->ButtonLevelPaste->SetInteractable(false);
  TextButton(drawer, "ButtonAllBackTile", "All rock", row(386), [editor] { editor->OnPressOptionAllBackTile(); });
  Words(drawer, "All levels", {12, 454, 130, 28}, 18, theme::kGold);
  // The button stands in the drawer but belongs to the top menu, which holds the pointer and
  // handles the press.
  editor->topMenu->ButtonNewEpisode = TextButton(
      drawer, "ButtonNewEpisode", "New episode", row(488), [editor] { editor->topMenu->OnPressButtonNewEpisode(); },
      Hue::Purple);
  Words(drawer, "Build", {12, 722, 44, 24}, 14, kSoftText);
  menu->TextBuildNumber = Words(drawer, "", {56, 722, 84, 24}, 14, kSoftText);
  // This box hangs on the desk, not on the drawer that it controls, so it stays on the screen and
  // in reach whatever happens to the drawer.
  menu->ToggleShowButton = CheckBox(desk, "ToggleShowOptions", "Options", {1451, kFooterY + 8, 136, 30},
                                    [menu](bool isOn) { menu->OnPressShowButton(isOn); });
}

Object* AddDesk(Object* scene) {
  Object* desk = Canvas::AddWithCamera(scene, "Desk", 0)->Owner();
  kit::Veil(desk, kDesk);
  return desk;
}

// The scene comes before the managers, so that it is the current one by the time they start.
void BuildMapTool(Object* root) {
  Object* scene = root->AddChild("SceneMapTool");
  scene->Add<SceneMapTool>();
  auto* editor = scene->Add<MapToolManager>();
  AddIcons(*editor);

  // The places in the Add functions are all counted inside this child of fixed size, not on the
  // canvas, whose size may differ.
  Object* desk = AddDesk(scene)->AddChild("Screen", {}, SceneMapTool::kScreen);
  AddCanvas(desk, editor);
  AddTopBar(desk, editor);
  AddTabs(desk, editor);
  AddSubBoardBar(desk, editor);
  AddOptions(desk, editor);
  // Shares the footer row with the sub-board bar, which ends at x 692, while this line starts at
  // 722.
  editor->TextMessageLog = Words(desk, "", {kPageCorner.x + 8, kFooterY + 4, kPageSize.x - 16}, 20);
  editor->TextMessageLog->Owner()->SetName("TextMessageLog");
  AddManagers(root);
}

void BuildLevelTestTool(Object* root) {
  using Tool = SceneLevelTestToolStart;
  Object* scene = root->AddChild("SceneLevelTestTool");
  auto* tool = scene->Add<Tool>();
  Object* form = Plate(AddDesk(scene)->AddChild("Middle", {}, {420, 330}), "Form", {0, 0, 420, 330}, kPanel);
  // A text that the tool does not take gives way to the value in use once the edit ends.
  const auto addField = [&](const char* name, const char* caption, double y, auto& value, auto onText) {
    Words(form, caption, {24, y, 180});
    InputField* field = kit::Field(form, name, {}, {180, kControlHeight});
    Place(field->Owner(), {216, y, 180});
    // The text is filled in before any handler is added, so showing the current value does not
    // count as an edit and the tool is not called.
    field->SetText(fmt::format("{}", *value));
    field->onValueChanged.Add(tool, std::bind_front(onText, tool));
    // The reference to `value` is kept after this function returns. That works because the three
    // settings passed in are static members of the tool, so do not pass a local here.
    field->onEndEdit.Add(tool, [field, &value](const std::string&) { field->SetText(fmt::format("{}", *value)); });
  };
  addField("InputStartLevel", "First level", 24, Tool::TestStartLevel, &Tool::OnValueChangedInputStartLevel);
  addField("InputEndLevel", "Last level", 80, Tool::TestEndLevel, &Tool::OnValueChangedInputEndLevel);
  addField("InputTimeScale", "Time scale", 136, Tool::TestTimeScale, &Tool::OnValueChangedInputTimeScale);
  TextButton(form, "ButtonTestStart", "Start", {130, 204, 160, 60}, [tool] { tool->OnPressTestStart(); }, Hue::Green);
  tool->ObjDoingLevelTestText = Words(form, "", {24, 280, 372})->Owner();
  AddManagers(root);
}

}  // namespace
}  // namespace editor_kit

// Only hands over the builders under their names; no scene is made until a template is built. It
// stands outside editor_kit because it is the part that other files call.
void RegisterEditorTemplates() {
  RegisterTemplate("MapTool", editor_kit::BuildMapTool);
  RegisterTemplate("LevelTestTool", editor_kit::BuildLevelTestTool);
}

}  // namespace trellway
