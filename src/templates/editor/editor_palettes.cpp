// The four tabs that paint, with their sub-lists and the settings of new groups.
#include <fmt/format.h>

#include "editor/map_tool_support.h"
#include "editor/palettes/map_tool_group_menus.h"
#include "editor/palettes/map_tool_palettes.h"
#include "shell/util/text.h"
#include "templates/editor/editor_kit.h"

namespace trellway::editor_kit {
namespace {

using Keys = std::vector<std::string>;
using MenuType = MapToolMainMenu::MenuType;

// Clears the 40 that a heading takes. The kit's nine columns of 76 add up to 684, which is just
// kInnerWidth, so a tenth column would leave the page.
constexpr double kFirstRow = 44;
// One limit for widths, heights and rotating squares alike.
constexpr int kLargestGroup = MapData::MaxWidth;

// Takes the left list by value, so a chain of + keeps appending to a copy and the named lists stay
// as they were. Order and duplicates are kept, and the order decides where each item lands.
Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Both ends are included, and the walk follows the enum's numeric order. A block type inserted
// between two ends therefore turns up as a new item on the page; a first above last gives an empty
// list.
Keys CodesOf(IBlockType first, IBlockType last) {
  Keys codes;
  for (IBlockType type = first; type <= last; type = type + 1) codes.push_back(MapData::GetBlockJsonFormat(type));
  return codes;
}

// A key's place in the list, plus firstIndex, is its place in the grid, which lets two lists share
// a row. Four keys from firstIndex 5 take indices 5 to 8, the last four of nine columns.
void AddItems(Object* parent, const MapToolManager& editor, const Keys& keys, double y, int firstIndex = 0,
              int columns = 9) {
  for (int index = firstIndex; const std::string& key : keys) {
    Item(parent, editor, key, ItemCorner(index++, y, columns))->Add<EventTrigger>();
  }
}

// Puts the palette on the holder itself and gives it an empty "Items" child. Callers must add
// their items to layoutGroup, not to the holder. The gold frame is made once per palette and stays
// hidden while nothing is chosen.
template <class Kind = MapToolSelectObject>
Kind* AddPalette(Object* holder, MenuType type) {
  auto* palette = holder->Add<Kind>();
  palette->menuType = type;
  palette->layoutGroup = holder->AddChild("Items")->Stretch();
  palette->ObjSelectedObject = holder->AddChild("Selection", {}, {70, 70});
  Outline(palette->ObjSelectedObject, theme::kGold);
  palette->ObjSelectedObject->SetActive(false);
  return palette;
}

// A second palette in a well of its own, reaching from y to the bottom of the page. It starts
// hidden because the sub-lists of a tab lie on the same spot. All are named "SubList", so they
// have to be told apart by pointer.
template <class Kind = MapToolSelectObject>
Object* AddSubList(Object* page, const MapToolManager& editor, MenuType type, std::string heading, double y,
                   const Keys& keys) {
  Object* well = Well(page, "SubList", std::move(heading), y, kPageSize.y - y);
  well->SetActive(false);
  AddItems(AddPalette<Kind>(well, type)->layoutGroup, editor, keys, kFirstRow - 4);
  return well;
}

// ---- Groups

// A list and a slider that keep each other, and the setting, at one whole number.
void AddSetting(Object* well, const std::string& name, std::string caption, double y, int first, int last, int& setting,
                Action onChange) {
  // The list never writes the setting: it moves the slider, and the slider's handler stores the
  // number, brings the list into line and calls onChange. List entries count from 0, so with first
  // = 2 a setting of 3 is entry 1. The handler keeps a reference to the setting, which must live
  // as long as the slider; here it is a field of the menu on the same well.
  Words(well, std::move(caption), {24, y, 150});
  Slider* slider = kit::SliderBar(well, "Slider" + name, {}, 330);
  Place(slider->Owner(), {320, y, 330, 36});
  Dropdown* list = Choice(
      well, "Dropdown" + name, {170, y, 100}, [slider, first](int index) { slider->SetValue(first + index); },
      Numbered("", first, last));
  // Whole steps and range come before the value, so that it is set against first to last. The
  // handler is attached after all of them, so filling the controls neither writes the setting nor
  // calls onChange.
  slider->wholeNumbers = true;
  slider->SetRange(first, last);
  slider->SetValue(setting);
  list->SetValue(setting - first);
  slider->onValueChanged.Add(slider, [list, first, &setting, onChange = std::move(onChange)](double value) {
    // Rounds rather than cuts: 2.9999 is stored as 3, where a plain cast would give 2.
    setting = static_cast<int>(std::lround(value));
    list->SetValue(setting - first);
    onChange();
  });
}

// The controls write straight into the menu's fields, which describe the group to be placed next.
// Direction, distance and size also call Refresh, since the dots depend on them; the turn count
// does not.
Object* AddMovingMenu(Object* page, MapToolManager* editor, double y) {
  Object* well = Well(page, "MovingMenu", "The next moving group", y, kPageSize.y - y);
  well->SetActive(false);
  auto* menu = well->Add<MapToolMainMenuSlotSubMenuMoving>();
  editor->slotMovingMenu = menu;
  const Action refresh = [menu] { menu->Refresh(); };

  Words(well, "Direction", {24, 52, 150});
  // The names must stay in the order of MovingDirection's values, because the index is cast to a
  // direction.
  for (int index = 0; const std::string name : {"Right", "Up", "Left", "Down"}) {
    const auto direction = static_cast<MovingDirection>(index);
    // The index moves on inside this call, so the direction has to be taken before it. The box
    // gets an empty handler at first; the real one is added once the group and the opening state
    // are set, so that building the row does not reach it.
    Toggle* toggle = CheckBox(well, "Toggle" + name, name, {170.0 + 125 * index++, 54, 115, 34}, [](bool) {});
    toggle->group = well;
    toggle->SetOn(direction == menu->direction);
    // Choosing one box turns another of the group off, and both may report. The test keeps the one
    // going off from storing its direction over the new one.
    toggle->onValueChanged.Add(menu, [=](bool isOn) {
      if (isOn) menu->direction = direction;
      refresh();
    });
  }
  // The furthest a single cell can travel along a row of kLargestGroup cells is one less than
  // that.
  AddSetting(well, "MovingCount", "Distance", 112, 1, kLargestGroup - 1, menu->movingCount, refresh);
  AddSetting(well, "SizeWidth", "Width", 172, 1, kLargestGroup, menu->sizeWidth, refresh);
  AddSetting(well, "SizeHeight", "Height", 232, 1, kLargestGroup, menu->sizeHeight, refresh);
  Words(well, "Turns", {24, 292, 150});
  // Entry 0 stands for one turn, hence the +1 here and the -1 when the list is filled. A starting
  // turnCount has to lie from 1 to 5.
  Choice(
      well, "DropdownTurnCount", {170, 292, 100}, [menu](int index) { menu->turnCount = index + 1; },
      Numbered("", 1, 5))
      ->SetValue(menu->turnCount - 1);
  Words(well, "Not stored: a group moves after any crush inside it.", {300, 292, 390}, 15, kSoftText);
  Note(well, "The dots show where its top left cell may go. Click one to place it; click it again to remove it.",
       {24, 356, 660, 60});
  return well;
}

// The size calls Refresh and the clockwise box does not: a square covers the same cells whichever
// way it turns. Sizes start at 2, as turning a single cell would move nothing.
Object* AddRotationMenu(Object* page, MapToolManager* editor, double y) {
  Object* well = Well(page, "RotationMenu", "The next rotating group", y, kPageSize.y - y);
  well->SetActive(false);
  auto* menu = well->Add<MapToolMainMenuSlotSubMenuRotation>();
  editor->slotRotationMenu = menu;
  AddSetting(well, "Size", "Size", 52, 2, kLargestGroup, menu->size, [menu] { menu->Refresh(); });
  CheckBox(well, "ToggleClockwise", "Clockwise", {170, 114, 200, 34}, [menu](bool isOn) {
    menu->isClockwise = isOn;
  })->SetOn(true);
  Note(well, "The dots show where its middle may go. Click one to place it; click it again to remove it.",
       {24, 176, 660, 60});
  return well;
}

// The two titles, the two notes and pastryBagParams go by the same index. The numbers live in the
// obstacle palette, so they outlast the opening and closing of this well.
Object* AddPastryBagParams(Object* page, MapToolSelectObjectObstacle* palette, double y) {
  Object* well = Well(page, "MapToolSubParamList", "The next pastry bag", y, kPageSize.y - y);
  well->SetActive(false);
  constexpr const char* kTitles[] = {"Turn Count", "Num Count"};
  constexpr const char* kNotes[] = {"Turns between its shots", "Stored, but a shot is always one jail"};
  for (int index = 0; index < std::ssize(kTitles); ++index) {
    const double row = 52 + 56 * index;
    const std::string name = fmt::format("InputFieldParam{}", index);
    // Looks the field up by name when it runs, because the field is made after this handler. It
    // holds a reference into the palette, which must outlive the field.
    const auto store = [well, name, &param = palette->pastryBagParams[index]] {
      auto* field = well->Find(name)->Get<InputField>();
      // Text that is not a number leaves the parameter alone: with 3 stored, an emptied field
      // still means 3, while "12" stores 12.
      ShowNumber(field, param = ParseInt(field->GetText()).value_or(param));
    };
    Words(well, kTitles[index], {24, row, 150});
    ShowNumber(NumberField(well, name, {170, row, 100}, store), palette->pastryBagParams[index]);
    Words(well, kNotes[index], {290, row, 390}, 15, kSoftText);
  }
  return well;
}

}  // namespace

// The advice and the two group menus share the space below the first row. The menus are added
// later, so an open one lies over the text.
void BuildCellsPage(Object* page, MapToolManager* editor) {
  constexpr double kSubMenuY = 144;
  Heading(page, "The board's shape, its tiles and its groups");
  auto* palette = AddPalette<MapToolSelectObjectTabSlot>(page, MenuType::Slot);
  AddItems(palette->layoutGroup, *editor, {"SLOT", "B1", "B2", "J", "MK", "Moving", "Rotation"}, kFirstRow);
  Note(page,
       "A new level, step by step:\n\n"
       "1. Choose its mode and moves in the top bar.\n"
       "2. Cut its shape here, and put a generator (Flow) on top of every column.\n"
       "3. Paint candies and obstacles, and weigh its colours.\n"
       "4. Give it goals: only they win a level.\n"
       "5. Play it, then Save it.",
       {24, kSubMenuY + 20, 660, 220});
  // Items are named by their keys, so these lookups work only after AddItems has run, and the
  // names must match its list.
  palette->ObjSubMenuItemMoving = palette->layoutGroup->Find("Moving");
  palette->ObjSubMenuItemRotation = palette->layoutGroup->Find("Rotation");
  palette->ObjSubMenuPanelMoving = AddMovingMenu(page, editor, kSubMenuY);
  palette->ObjSubMenuPanelRotation = AddRotationMenu(page, editor, kSubMenuY);
}

// Two rows of items end at 44 + 2 * 88 = 220, and the sub-lists start just below at 228.
void BuildFlowPage(Object* page, MapToolManager* editor) {
  constexpr double kSecondRow = kFirstRow + kItemPitch.y;
  constexpr double kSubListY = 228;
  Heading(page, "Where candies come from, and how they move");
  auto* palette = AddPalette<MapToolSelectObjectTabDirection>(page, MenuType::Direction);
  Object* items = palette->layoutGroup;
  AddItems(items, *editor, {"G", "GS", "BDS", "BDE", "GateEnter", "GateExit", "Tutorial", "Safe", "Eraser"}, kFirstRow);
  AddItems(items, *editor, {"ImgRail", "ImgTunnel", "ImgRibbon", "ImgYarn"}, kSecondRow, 5);

  // The second row is shared: directions at indices 0 to 3, the lock in the place of index 4, and
  // from 5 the items that open sub-lists.
  Object* directions = items->AddChild("GroupDirection")->Stretch();
  AddItems(directions, *editor, {"DD", "DR", "DL", "DU"}, kSecondRow);
  CheckBox(directions, "ToggleDropLock", "Lock", {ItemCorner(4, 0).x - 2, kSecondRow + 17, 80, 30},
           [palette](bool) { palette->OnValueChangedDropLock(); });

  const auto list = [&](std::string heading, const Keys& keys) {
    return AddSubList(page, *editor, MenuType::Direction, std::move(heading), kSubListY, keys);
  };
  // Each key must be that of an item added above. Numbered joins its prefix to the number, so
  // "RBN0" from 1 to 6 gives RBN01 to RBN06.
  palette->panels = {
      {"G", AddGeneratorPanel(page, editor, kSubListY)},
      {"GS", AddSpecialGeneratorPanel(page, editor, kSubListY)},
      {"ImgRail", list("Rails: link the cells, then choose their pictures", Keys{"Rail"} + Numbered("RI", 1, 16))},
      {"ImgTunnel", list("Tunnels", Numbered("TN", 1, 6))},
      {"ImgRibbon", list("Ribbons and their knots", Numbered("RBN0", 1, 6) + Numbered("KNOT.", 1, 3))},
      {"ImgYarn", list("Yarn and its buttons", Keys{"YARN"} + Numbered("CBTN.", 1, 3))},
  };
}

// The grid is as wide as the number of colours, so each kind fills a row and each colour keeps its
// column: N1H stands right under N1. The pieces without a colour go in the fifth row, at 44 + 4 *
// 88 = 396.
void BuildCandiesPage(Object* page, MapToolManager* editor) {
  constexpr int kColours = MapData::MaxBlockColor;
  Heading(page, "What a cell starts with; a bare one gets a random candy");
  Object* items = AddPalette(page, MenuType::Block)->layoutGroup;
  Keys coloured;
  for (const char* kind : {"", "H", "V", "B"}) coloured = coloured + Numbered("N", 1, kColours, kind);
  AddItems(items, *editor, coloured, kFirstRow, 0, kColours);
  AddItems(items, *editor, {"N0W", "N0L", "N0R", "N0D", "N0O", "E"}, kFirstRow + 4 * kItemPitch.y);
  // Index 8 is the last of nine columns, where the Flow and Obstacles tabs have their eraser too.
  // It stays clear of the colours while there are at most eight.
  AddItems(items, *editor, {"Eraser"}, kFirstRow, 8);
}

void BuildObstaclesPage(Object* page, MapToolManager* editor) {
  using enum IBlockType;
  constexpr double kSubListY = 316;
  Heading(page, "Blocks and walls; a click on another block takes that one off first");
  auto* palette = AddPalette<MapToolSelectObjectObstacle>(page, MenuType::Obstacle);
  editor->obsMenu = palette;
  // Three and fourteen keys make 17, one short of two full rows. A nineteenth would land on the
  // factories in the third row.
  AddItems(palette->layoutGroup, *editor,
           Numbered("O2.", 1, 3) +
               Keys{"O1", "O4", "O7", "O9", "O6", "Eraser", "O5", "O10", "O12", "WH", "WV", "O8", "O11", "O13"},
           kFirstRow);
  AddItems(palette->layoutGroup, *editor, CodesOf(CandyFactory_1, CandyFactory_6), kFirstRow + 2 * kItemPitch.y);

  const auto list = [&](std::string heading, const Keys& keys) {
    return AddSubList(page, *editor, MenuType::Obstacle, std::move(heading), kSubListY, keys);
  };
  // The panel for O6 holds number fields rather than items, and gets the palette because its
  // values are kept there.
  palette->panels = {
      {"O6", AddPastryBagParams(page, palette, kSubListY)},
      {"O8", list("Ground, by what is buried and the hits it takes",
                  CodesOf(Digging_HP1, Digging_HP3_Bomb3) + CodesOf(Digging_HP1_Treasure_G1, Digging_HP3_Treasure_G3))},
      {"O11", list("Drinks, by colour and the hits they take", CodesOf(SpriteDrink_1_HP1, SpriteDrink_6_HP3))},
      {"O13", list("Numbered chocolates", CodesOf(NumberChocolate, NumberChocolate_6))},
  };
}

// Nine keys fill one row. The goals page leaves this well a height of 712 - 576 = 136, and a row
// ends at 40 + 88 = 128, so a second row would not fit.
Object* AddGingerManList(Object* page, MapToolManager* editor, double y) {
  return AddSubList<MapToolSelectObjectRescueBear>(
      page, *editor, MenuType::Collect, "Gingerbread men to paint, width by height", y,
      {"RB12", "RB21", "RB24", "RB42", "RB36", "RB63", "RB48", "RB84", "Eraser"});
}

}  // namespace trellway::editor_kit
