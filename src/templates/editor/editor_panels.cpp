// The panels that edit numbers: generators, colours, the mode's parameters and the goals.
#include <fmt/format.h>

#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_generator_menu.h"
#include "editor/panels/map_tool_main_menu_collect.h"
#include "editor/panels/map_tool_main_menu_mode.h"
#include "editor/panels/map_tool_top_menu.h"
#include "editor/panels/map_tool_weight_table.h"
#include "engine/ui/canvas.h"
#include "shell/util/enum_name.h"
#include "templates/editor/editor_kit.h"

namespace trellway::editor_kit {
namespace {

constexpr int kColours = MapData::MaxBlockColor;
// The drop codes are expected to open with four runs, each holding one kind in every colour; those
// after this count have no colour.
constexpr int kColouredCodes = 4 * kColours;
// A reference to the special menu's own list, so that both generator panels offer the pieces in
// the same order.
constexpr const auto& kDropCodes = MapToolGeneratorSpecialMenu::blockListNames;

// ---- Generators

template <class Kind>
Kind* AddRowPanel(Object* page, std::string heading, double y, double listWidth) {
  const double height = kPageSize.y - y;
  Object* well = Well(page, "Generators", std::move(heading), y, height);
  well->SetActive(false);
  const Area area{kMargin, 42, listWidth, height - 56};
  ScrollView* list = kit::ScrollList(well, "GeneratorList", {}, area.Size(), 4);
  Place(list->Owner(), area);
  auto* panel = well->Add<Kind>();
  panel->ObjGeneratorListContent = list->content;
  return panel;
}

// Builds the body of one row when the panel's template is used. With seven boxes the last ends at
// 34 + 45 * 6 + 42 = 346, inside the 352 that AddGeneratorPanel also gives its list, so the two
// widths should change together.
void BuildDropListRow(Object* root) {
  constexpr double kSide = 42;
  auto* row = root->SetSize({352, kSide})->Add<GeneratorDropList>();
  row->TextGeneratorIndex = Words(root, "", {0, 0, 30, kSide}, 19, kWhite, Align::Centre);
  for (int index = 0; index < MapData::MaxDropList; ++index) {
    Object* drop = Plate(root, fmt::format("Drop{}", index), {34 + (kSide + 3) * index, 0, kSide, kSide}, kPanel);
    drop->Add<Button>([row, index] { row->OnPressSelectDropBlockButton(index); });
    // The icon stays empty here, as the row's generator and its drops are not known while it is
    // built.
    row->ImageDropBlocks[index] = drop->AddChild("Icon", {}, {34, 34});
    row->frames[index] = Outline(drop, kWhite.WithAlpha(0.6));
  }
}

// Lays a generator's percentages out as a grid with a number field beside each icon. With six
// colours, index 8 goes to column 2, row 1, at 248 across and 38 down, and index 24 starts the
// colourless column at 592. Four lines end at 6 + 3 * 32 + 30 = 132 of the 138, so a fifth would
// run into the next generator's row.
void BuildSpecialRow(Object* root, const MapToolManager& editor) {
  constexpr Vec2 kPitch{86, 32};
  constexpr Area kRow{0, 0, kInnerWidth, 138};
  auto* row = root->SetSize(kRow.Size())->Add<GeneratorSpecialDropList>();
  Plate(root, "Back", kRow, kPanel);
  row->TextGeneratorIndex = Words(root, "", {4, 10, 66, 40}, 28, kWhite, Align::Centre);
  Words(root, "Total", {4, 70, 66, 22}, 14, kSoftText, Align::Centre);
  row->TextTotalProb = Words(root, "", {4, 92, 66, 30}, 21, kWhite, Align::Centre);
  row->TextTotalProb->Owner()->SetName("TextTotalProb");
  for (int index = 0; index < std::ssize(kDropCodes); ++index) {
    // A column for each colour, and one for the pieces that have none.
    const Vec2 place =
        index < kColouredCodes ? Vec2{index % kColours, index / kColours} : Vec2{kColours, index - kColouredCodes};
    const Vec2 corner = Vec2{76, 6} + place * kPitch;
    const std::string code(kDropCodes[index]);
    ShowIcon(Box(root, "Icon", {corner.x, corner.y, 30, 30}), editor.GetBlockSprite(code));
    // The field is named by its code, and the handler hands that code to the row. The handler
    // reads the text through row->items[index], which is filled when NumberField returns, so it
    // must not run before then.
    row->items[index] = NumberField(root, code, {corner.x + 30, corner.y, 52, 30},
                                    [row, code, index] { row->OnChangeItemsProb(code, row->items[index]->GetText()); });
  }
}

// ---- Percentages

struct WeightRow {
  // Must be a key of the editor's block icons, as the picture and the default caption come from
  // there.
  std::string key;
  // Left empty to use the icon's own caption.
  std::string caption;
  // Used by AddTotal for the row's piece of the graph; a table without a total can leave it out.
  Color color;
};

// The pictures are 50 high, which leaves 8 between rows.
constexpr double kWeightRowPitch = 58;

// The weights come through a function and not as a fixed span, because the level or sub-board
// being edited can change while the table stays. The rows must be in the order of the numbers that
// the function returns, since a row is known by its index alone.
MapToolWeightTable* AddWeightTable(Object* parent, const MapToolManager& editor, const std::vector<WeightRow>& rows,
                                   double y, std::function<std::span<int>()> weights) {
  auto* table = parent->Add<MapToolWeightTable>();
  table->weights = std::move(weights);
  for (int index = 0; const WeightRow& row : rows) {
    const double top = y + kWeightRowPitch * index;
    const MapToolIcon& icon = editor.dicSpriteBlockList.at(row.key);
    Object* picture = Box(parent, "Icon", {24, top, 50, 50});
    ShowIcon(picture, &icon);
    Words(parent, row.caption.empty() ? icon.caption : row.caption, {88, top + 6, 130});
    // Typing reports the row's index, but a step button reports just its own name, from which the
    // table has to find the row and the direction.
    InputField* field = Stepper(
        parent, fmt::format("InputProb{}", index), index, {220, top + 6, 170},
        [table, index] { table->OnChangedInputText(index); },
        [table](std::string_view name) { table->OnPressControlProbButton(name); });
    // The row's graph piece is left for AddTotal to fill in.
    table->rows.push_back({field, picture->Add<CanvasGroup>()});
    ++index;
  }
  return table;
}

// Each piece reaches from the left to its own end, so the earlier ones lie on top.
void AddTotal(MapToolWeightTable* table, const std::vector<WeightRow>& rows, double y) {
  Object* parent = table->Owner();
  Words(parent, "Total", {24, y, 60});
  table->TextTotalProb = Words(parent, "", {88, y, 120}, 24);
  table->TextTotalProb->Owner()->SetName("TextTotalProb");
  Object* graph = Box(parent, "Graph", {220, y + 4, 460, 30});
  table->groupGraph = graph->Add<CanvasGroup>();
  // Counts down with an unsigned index: the test comes before the step, so the body sees the last
  // row down to 0, and an empty list ends at once.
  for (std::size_t index = rows.size(); index-- > 0;) {
    table->rows[index].ImageGraph = AddDecal(graph, {}, {}, graph->Size(), rows[index].color);
  }
}

// ---- Modes

constexpr double kModeWellY = 150;

// BuildModePage makes one text for each entry, under a heading taken from the enum's name. A mode
// that is missing here would have no text on the page.
constexpr std::pair<GoalTarget, const char*> kModeNotes[] = {
    {GoalTarget::NotAssign, "Choose a mode in the top bar before this level can be played or saved."},
    {GoalTarget::Score, "The plain mode. The level is won by its goals; the score only gives the stars."},
    {GoalTarget::BringDown, "Baskets enter at drop starts and must reach drop ends (Flow tab). Give it a Basket goal."},
    {GoalTarget::Trellway,
     "Milk runs from the entrance to the exit (Flow tab) as the rock candy is cleared, and then on to the next "
     "sub-board. Every sub-board needs rock candy. The sub-boards are under the canvas."},
    {GoalTarget::RescueVS, "Its weights are stored with the level, which is won by its goals like any other."},
    {GoalTarget::RescueMouse, "This mode has no settings, and is won by its goals like any other."},
    {GoalTarget::RescueGingerMan, "Choose the Ginger goal, paint the men from the Goals tab and cover them."},
    {GoalTarget::BonusRoulette, "This mode has no settings, and is won by its goals like any other."},
    {GoalTarget::BonusScore, "This mode has no settings, and is won by its goals like any other."},
    {GoalTarget::Jelly, "Matches on jelly spread it. Paint some to start from; the Jelly goal counts only new jelly."},
    {GoalTarget::Digging, "Paint ground from the Obstacles tab. Only the first sub-board's treasures can be reached."},
    {GoalTarget::CollectCracker,
     "Cartons raise the milk, and crackers float up on it. It needs a carton, a Cracker goal, and drop ends above "
     "the opening milk."},
};

// One well can serve several modes by being entered under each of them. The same mode also has its
// text in dicModeSubMenu, so that container must keep more than one entry for a key.
Object* AddModeWell(Object* page, MapToolManager* editor, std::string heading, std::vector<GoalTarget> modes) {
  Object* well = Well(page, "ModeSubMenu", std::move(heading), kModeWellY, kPageSize.y - kModeWellY);
  for (const GoalTarget mode : modes) editor->topMenu->dicModeSubMenu.emplace(mode, well);
  return well;
}

// The two modes share one well, and so one set of numbers. The three kinds have the same icon,
// which is why each brings its own caption and colour.
void AddBringDownMenu(Object* page, MapToolManager* editor, MapToolMainMenuMode* menu) {
  Object* well = AddModeWell(page, editor, "What comes down", {GoalTarget::BringDown, GoalTarget::CollectCracker});
  const std::vector<WeightRow> kinds = {{"N0D", "Kind 1", Color::Hex(0xff5fa8)},
                                        {"N0D", "Kind 2", Color::Hex(0x4cc3ff)},
                                        {"N0D", "Kind 3", Color::Hex(0x6fe05a)}};
  Words(well, "Kept on the board", {24, 52, 190});
  menu->InputFieldBringDownKeepShowObject = NumberField(well, "InputKeepShow", {257, 52, 96}, [menu] {
    menu->OnValueChangeBringDownKeepShowObject(menu->InputFieldBringDownKeepShowObject->GetText());
  });
  // The total comes second because it needs the table's rows. The weights are read through
  // MapData::main at each call, so the table follows when another level is put there.
  menu->bringDownTable =
      AddWeightTable(well, *editor, kinds, 112, [] { return std::span<int>(MapData::main->dropBringDownProb); });
  AddTotal(menu->bringDownTable, kinds, 300);
}

// The rows follow bossThrowObsLists, so bossThrowObsProbs must keep the same order. This table has
// no total or graph. A ninth row would end at 48 + 8 * 58 + 50 = 562, the well's full height.
void AddThrowMenu(Object* page, MapToolManager* editor, MapToolMainMenuMode* menu) {
  Object* well = AddModeWell(page, editor, "Thrown obstacles", {GoalTarget::RescueVS});
  std::vector<WeightRow> thrown;
  for (const IBlockType type : MapData::bossThrowObsLists) thrown.push_back({MapData::GetBlockJsonFormat(type)});
  menu->bossThrowTable =
      AddWeightTable(well, *editor, thrown, 48, [] { return std::span<int>(MapData::main->bossThrowObsProbs); });
}

// Directions are passed on as 1 to 4 in the order of these names, so a new name can go only at the
// end without changing the meaning of the others.
void AddDiggingMenu(Object* page, MapToolManager* editor, MapToolMainMenuMode* menu) {
  Object* well = AddModeWell(page, editor, "The side from which later sub-boards come in", {GoalTarget::Digging});
  for (int index = 0; const std::string side : {"Bottom", "Top", "Left", "Right"}) {
    // The handler drops the on or off state, so the menu is called for the box going off as well
    // as for the one coming on. It copies the index, which moves on at the end of the loop.
    Toggle* toggle = CheckBox(well, "ToggleDigging" + side, side, {24.0 + 160 * index, 54, 150, 34},
                              [menu, index](bool) { menu->OnValueChangedDiggingDirection(index + 1); });
    toggle->group = well;
    menu->ToggleDiggingDirections[index++] = toggle;
  }
}

// ---- Goals

constexpr const char* kGoalCodes[] = {"N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "B",    "J",    "X",   "N0H", "N0V",
                                      "N0B", "N0W", "N0L", "N0R", "N0D", "N0O", "RB",   "O2",   "O1",  "O4",  "O7",
                                      "O6",  "O5",  "O11", "O13", "N0P", "O8",  "O8.1", "O8.2", "O8.3"};

// Fills in the menu's own goal entry, so the index must lie within menu->goals. Cards are 165 wide
// at steps of 173: the fourth ends at 16 + 3 * 173 + 165 = 700, right at the margin, so a fifth
// would leave the page.
void AddGoalCard(Object* page, MapToolMainMenuCollect* menu, int index) {
  Object* card = Plate(page, "Goal", {kMargin + 173.0 * index, 44, 165, 128}, kWell);
  MapToolMainMenuCollect::Goal& goal = menu->goals[index];
  Object* face = Plate(card, fmt::format("ToggleCollect{}", index), {8, 8, 68, 68}, kTile);
  goal.ImageBlock = face->AddChild("Icon", {}, {52, 52});
  goal.frame = Outline(face, kWhite);
  goal.ToggleCollectBlock = face->Add<Toggle>();
  goal.ToggleCollectBlock->onValueChanged.Add(menu, [menu, index](bool) { menu->OnChangedToggleBlocks(index); });
  Words(card, fmt::format("Goal {}", index + 1), {82, 6, 78, 26}, 16, kSoftText, Align::Centre);
  TextButton(card, fmt::format("ButtonAutoSet{}", index), "Count", {80, 36, 82, 40},
             [menu, index] { menu->OnPressCollectAutoSet(index); });
  // As in the weight table, typing passes the index while the step buttons pass their names, which
  // carry the row's digit.
  goal.InputCollectCount = Stepper(
      card, fmt::format("InputCollectCount{}", index), index, {8, 83, 149},
      [menu, index] { menu->OnChangedInputText(index); },
      [menu](std::string_view name) { menu->OnPressControlCountButton(name); });
}

}  // namespace

// Rows of drop boxes on the left, and on the right the pieces to put in them. A piece's button
// passes just its code, so the menu has to remember which box was clicked.
Object* AddGeneratorPanel(Object* page, MapToolManager* editor, double y) {
  constexpr double kPitch = 52;
  auto* menu = AddRowPanel<MapToolGeneratorMenu>(
      page, "First seven drops: click a box, then a piece or a key from 1 to 6", y, 352);
  editor->generatorMenu = menu;
  menu->rowTemplate = {"GeneratorDropList", BuildDropListRow};
  std::vector<std::string> codes(kDropCodes.begin(), kDropCodes.end());
  // Added to a local copy, so the special generators' grid does not get it.
  codes.emplace_back("RA");
  for (int index = 0; const std::string& code : codes) {
    const int row = index / kColours;
    // Six to a row, the last tile ends at 388 + 5 * 52 + 48 = 696. Five rows end at 298, just
    // above the note at 312.
    const Area area{388 + kPitch * (index % kColours), 42 + kPitch * row, 48, 48};
    Tile(menu->Owner(), *editor, code, area)->Add<Button>([menu, code] { menu->OnPressSelectBlock(code); });
    ++index;
  }
  Note(menu->Owner(), "An empty box is a random candy. The wheel scrolls a long list.", {388, 312, 308, 70});
  return menu->Owner();
}

// Rows are built after this function has returned, so the template keeps the editor's pointer, and
// the editor must outlive the panel.
Object* AddSpecialGeneratorPanel(Object* page, MapToolManager* editor, double y) {
  auto* menu = AddRowPanel<MapToolGeneratorSpecialMenu>(
      page, "Each special generator's percentages; the wheel scrolls the list", y, kInnerWidth);
  editor->generatorSpecialMenu = menu;
  menu->rowTemplate = {"GeneratorSpecialDropList", [editor](Object* root) { BuildSpecialRow(root, *editor); }};
  return menu->Owner();
}

// The six rows end at 52 + 6 * 58 = 400, above the total at 416. The weights go through
// EditedBoard at each call, so the same table serves whichever sub-board is being edited.
void BuildColoursPage(Object* page, MapToolManager* editor) {
  const std::vector<WeightRow> colours = {{"N1", "", Color::Hex(0xf01f3d)}, {"N2", "", Color::Hex(0xff8412)},
                                          {"N3", "", Color::Hex(0xffd91f)}, {"N4", "", Color::Hex(0x3fc424)},
                                          {"N5", "", Color::Hex(0x1a92f5)}, {"N6", "", Color::Hex(0xa034ec)}};
  Heading(page, "How often each colour drops on this sub-board");
  editor->mainMenuDrop =
      AddWeightTable(page, *editor, colours, 52, [] { return std::span<int>(EditedBoard().dropBlockProb); });
  AddTotal(editor->mainMenuDrop, colours, 416);
  Note(page, "Fewer colours make a level easier. Any total can be saved, as long as some colour is above 0.",
       {24, 476, 660, 60});
}

// Needs editor->topMenu to be set already, since each text and well is entered there under its
// mode. Nothing is hidden here: showing those of the chosen mode is left to the holder of that
// list.
void BuildModePage(Object* page, MapToolManager* editor) {
  auto* menu = page->Add<MapToolMainMenuMode>();
  editor->mainMenuMode = menu;
  for (const auto& [mode, note] : kModeNotes) {
    Object* about = page->AddChild("About")->Stretch();
    Heading(about, EnumName(mode) + " mode");
    Note(about, note, {20, 46, 676, 96});
    editor->topMenu->dicModeSubMenu.emplace(mode, about);
  }
  AddBringDownMenu(page, editor, menu);
  AddThrowMenu(page, editor, menu);
  AddDiggingMenu(page, editor, menu);
}

// The list of kinds and the note share a place; the list is added later and covers the note while
// it is shown. The list of men starts hidden below them at 576.
void BuildGoalsPage(Object* page, MapToolManager* editor) {
  constexpr double kListY = 180;
  constexpr double kGingerManY = 576;
  auto* menu = page->Add<MapToolMainMenuCollect>();
  editor->mainMenuCollect = menu;
  Heading(page, "What wins the level: click a goal's square to choose its kind");
  for (int index = 0; index < MapData::MaxCollect; ++index) AddGoalCard(page, menu, index);
  Note(page, "Count fills in what this sub-board holds: rock candy, jelly, crunchy blocks, jails, dig candy or men.",
       {24, kListY + 6, 660, 60});

  Object* list = Well(page, "GoalList", "Kinds of goal", kListY, kGingerManY - kListY);
  // The 31 codes take four rows, ending at 38 + 4 * 88 = 390 in a well of 396. There is room for
  // 36 before a fifth row would be needed.
  for (int index = 0; const std::string code : kGoalCodes) {
    // A click passes the code without a goal number; the menu has to know which card is being set
    // from the toggle clicked before.
    Item(list, *editor, code, ItemCorner(index++, 38))->Add<Button>([menu, code] { menu->OnPressSelectBlock(code); });
  }
  menu->ObjListSelectCollectBlock = list;
  menu->ObjListSelectRescueBear = AddGingerManList(page, editor, kGingerManY);
}

}  // namespace trellway::editor_kit
