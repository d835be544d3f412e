// The 9 by 9 canvas with its overlays, and the badge of the selected item beneath it.
#include <fmt/format.h>

#include "editor/canvas/map_tool_group_button.h"
#include "editor/map_tool_support.h"
#include "engine/ui/canvas.h"
#include "templates/editor/editor_kit.h"

namespace trellway::editor_kit {
namespace {

// Used for both axes, so the canvas is square.
constexpr int kSide = MapData::MaxWidth;
constexpr double kCell = MapToolSlot::kSize;
// Everything on the board is laid out in cells of kCell, and AddCanvas scales the whole to
// kShownCell. With 9 cells a side the canvas is 9 * 72 = 648 wide and high.
constexpr double kShownCell = 72;
constexpr Area kCanvas{44, 104, kSide* kShownCell, kSide* kShownCell};
constexpr Color kMovingColor = Color::Hex(0x4cc3ff);
constexpr Color kRotatingColor = Color::Hex(0xffb13b);

// Measured from the middle of the board, with y upward. With 9 cells a side, cell (4, 4) is at the
// origin and (0, 0) lies four cells left and four down. The 2.0 keeps the half cell that an even
// side would need.
Vec2 MiddleOf(int x, int y) { return (Vec2{x, y} - (kSide - 1) / 2.0) * kCell; }

// From the top right, so that a wall lies over the neighbour that it is shared with.
void AddCells(Object* board, MapToolManager* editor) {
  editor->ObjCells = board->AddChild("Cells");
  for (int y = kSide - 1; y >= 0; --y) {
    for (int x = kSide - 1; x >= 0; --x) {
      // Named row first: x 3 and y 5 give "5x3". The group buttons below use the same order.
      Object* cell = editor->ObjCells->AddChild(fmt::format("{}x{}", y, x), MiddleOf(x, y), {kCell, kCell});
      cell->Add<Image>(Sprite("rounded_outline"), kWhite.WithAlpha(0.05));
      auto* trigger = cell->Add<EventTrigger>();
      // The press covers the first cell and onEnter the ones that the pointer then reaches, which
      // is what lets a drag paint.
      trigger->onDown.Add(editor, [editor](const PointerEvent& event) { editor->OnSelectSlot(event); });
      trigger->onEnter.Add(editor, [editor](const PointerEvent& event) { editor->OnEnterSlot(event); });
    }
  }
}

// The fill's opacity applies to the inside only; the outline keeps the alpha of the colour passed
// in. The outline is stretched, so it follows when the area, which starts without a size, is
// resized.
Object* AddGroupArea(Object* parent, Color color, double fill) {
  Object* area = AddDecal(parent, Sprite("rounded"), {}, {}, color.WithAlpha(fill))->Owner();
  AddDecal(area, Sprite("rounded_outline"), {}, {}, color)->Owner()->Stretch();
  return area;
}

template <class Kind>
Kind* AddGroupButton(Object* layer, std::string name, BoardPosition cell, const Vec2& position, Color color) {
  Object* holder = layer->AddChild("Group", position);
  auto* group = holder->Add<Kind>();
  group->posX = cell.x;
  group->posY = cell.y;
  group->RectTSelectedGroup = AddGroupArea(holder, color, 0.25);
  // Needs RectTSelectedGroup, so it comes after that is set. The dot is then added to the holder
  // and not to the area, so hiding the area leaves the dot in place.
  group->Deselect();
  group->ObjButton = holder->AddChild(fmt::format("{} {}x{}", name, cell.y, cell.x), {}, {64, 64});
  // The type of group depends on Kind, so C++ needs the word template before this call.
  group->ObjButton->template Add<Button>([group] { group->OnClickButton(); });
  // The dark disc shows as a rim 4 wide round the coloured one. The object that takes the click is
  // larger than both, at 64.
  AddDecal(group->ObjButton, Sprite("disc"), {}, {40, 40}, kDesk);
  AddDecal(group->ObjButton, Sprite("disc"), {}, {32, 32}, color);
  return group;
}

void AddMovingButton(Object* layer, int x, int y) {
  auto* button = AddGroupButton<MapToolMovingButton>(layer, "Move", {x, y}, MiddleOf(x, y), kMovingColor);
  Object* shown = button->RectTSelectedGroup;
  button->TargetPanel = AddGroupArea(shown, kMovingColor.WithAlpha(0.45), 0.1);
  button->SelectedBackPanel = AddGroupArea(shown, kMovingColor, 0.3);
  // Has no length yet. With its pivot at the left end it grows away from there when it is given a
  // width, and the head, anchored to the right end, stays on the tip.
  Object* arrow = AddDecal(shown, {}, {}, {0, 8}, kMovingColor)->Owner()->SetPivot(anchor::kLeft);
  AddDecal(arrow, Sprite("glyph_right"), {}, {64, 64}, kMovingColor)->Owner()->SetAnchor(anchor::kRight);
  button->RectTDirectionGroup = arrow;
}

void AddRotationButton(Object* layer, int x, int y, bool isGrid) {
  // A corner button sits half a cell left and down from the middle of its cell, where (x - 1, y -
  // 1) and (x, y) meet.
  const Vec2 position = MiddleOf(x, y) - (isGrid ? kCell / 2 : 0);
  auto* button =
      AddGroupButton<MapToolRotationButton>(layer, isGrid ? "Corner" : "Turn", {x, y}, position, kRotatingColor);
  if (isGrid) button->positionType = MapToolRotationButton::ButtonPositionType::Grid;
  button->ImageRotation = AddDecal(button->RectTSelectedGroup, Sprite("mark_rotate"), {}, {76, 76})->Owner();
}

void AddOverlays(Object* board, MapToolManager* editor) {
  // A man may reach past the board's edge, but not over the panels beside it.
  editor->ObjParentRescueGingerMan = board->AddChild("GingerMen", {}, Vec2(kSide * kCell));
  editor->ObjParentRescueGingerMan->Add<ClipRect>();
  editor->GroupMovingPoint = board->AddChild("MovingGroups");
  editor->GroupRotationPoint = board->AddChild("RotatingGroups");
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      AddMovingButton(editor->GroupMovingPoint, x, y);
      // A corner needs a cell to its left and one below, and a turn about a cell needs neighbours
      // on all four sides. With 9 cells a side that leaves 8 * 8 corners and 7 * 7 cells, against
      // 81 moving buttons.
      if (x == 0 || y == 0) continue;
      AddRotationButton(editor->GroupRotationPoint, x, y, true);
      if (x < kSide - 1 && y < kSide - 1) AddRotationButton(editor->GroupRotationPoint, x, y, false);
    }
  }
}

void AddAxes(Object* desk) {
  for (int line = 0; line < kSide; ++line) {
    const std::string number = std::to_string(line);
    // Areas count y downward but rows count upward, so the labels are measured from the bottom
    // edge: row 0 starts one shown cell above it, at 752 - 72 = 680.
    const double bottom = kCanvas.y + kCanvas.height;
    Words(desk, number, {kCanvas.x + line * kShownCell, bottom + 2, kShownCell, 22}, 15, kSoftText, Align::Centre);
    Words(desk, number, {kCanvas.x - 26, bottom - (line + 1) * kShownCell, 22, kShownCell}, 15, kSoftText,
          Align::Centre);
  }
}

void AddSelectedItem(Object* desk, MapToolManager* editor) {
  const Area area{kCanvas.x, 784, kCanvas.width, 60};
  Words(desk, "Choose something in a tab, then click or drag over the cells. A right click empties a cell.", area, 15,
        kSoftText, Align::Centre);
  // Takes up the same area as the advice above and is added after it, so it covers the advice
  // whenever it is shown.
  Object* info = Plate(desk, "SelectedItem", area, kPanel);
  Object* badge = Plate(info, "Badge", {4, 4, 52, 52}, kTile);
  editor->ObjSelectedItemInfo = info;
  editor->ObjSelectedItemIcon = badge->AddChild("Icon", {}, {42, 42});
  editor->ImageSelectedItemInfo = Outline(badge, kWhite);
  editor->TextSelectedItemName = Words(info, "", {68, 4, 570, 26}, 18, theme::kGold);
  editor->TextSelectedItemHint = Words(info, "", {68, 30, 570, 24}, 15, kSoftText);
}

void BuildIndexLabel(Object* root) {
  root->Add<Text>("", TextStyle{.size = 25, .outlineWidth = 3, .outlineColor = kDesk});
}

}  // namespace

void AddCanvas(Object* desk, MapToolManager* editor) {
  Plate(desk, "CanvasBack", {kCanvas.x - 28, kCanvas.y - 8, kCanvas.width + 38, kCanvas.height + 34}, kWell);
  AddAxes(desk);
  Object* board = Box(desk, "Canvas", kCanvas);
  // Must stay in step with MiddleOf and the cell sizes, which are all in units of kCell.
  board->SetLocalScale(kShownCell / kCell);
  // The cells come before the overlays, so that the groups' dots lie over the cells and can be
  // clicked.
  AddCells(board, editor);
  AddOverlays(board, editor);
  editor->IndexLabel = {"IndexLabel", BuildIndexLabel};
  AddSelectedItem(desk, editor);
}

}  // namespace trellway::editor_kit
