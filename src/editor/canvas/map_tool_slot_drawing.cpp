// A cell's picture: one image or label for each layer of the level's data.
#include <fmt/format.h>

#include "editor/canvas/map_tool_slot.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_generator_menu.h"
#include "level/format/codes.h"
#include "level/format/field_text.h"
#include "level/rail_image.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Layer = MapToolSlot::Layer;

constexpr double kHalf = MapToolSlot::kSize / 2;
// How far corner marks lie from the middle along both axes. A mark of 37 then reaches 32 + 18.5 =
// 50.5, about the cell's edge at 50.
constexpr double kCorner = 32;
constexpr double kMarkSize = 37;
constexpr double kArrowSize = 28;
constexpr double kArrowAlpha = 0.5;
// Added to the generator mark's corner: (-32, 32) + (28, -4) puts the number at (-4, 28), to the
// right of the mark.
constexpr Vec2 kGeneratorNumberOffset{28, -4};
constexpr Vec2 kSuccessorPosition{0, -34};
constexpr Color kNumberColor{0.988, 0.729, 0.353};
// Of what a save would leave out as the level stands.
constexpr Color kUnsaved = kWhite.WithAlpha(0.35);

// Lists a cell's layers from the bottom up.
class LayerStack {
 public:
  // Fills the list at once. The order of the calls is the order of drawing, so a layer added later
  // covers an earlier one, and a hole gets nothing but its named marks.
  LayerStack(BoardPosition cell, bool showsDirection) : board(EditedBoard()), cell(cell) {
    if (board.slots[cell]) {
      AddFloor();
      AddContents();
      if (showsDirection) AddDirection();
      AddMarks();
    }
    AddNamedCells();
  }

  std::vector<Layer> layers;

 private:
  void AddFloor() {
    // A checkerboard: cell (2, 3) has the odd sum 5 and gets the second floor.
    Add((cell.x + cell.y) % 2 == 0 ? "SLOT" : "SLOT.1");
    // A picture chosen by hand goes before the one that RailImageAt picks. It is drawn faint on a
    // cell that has no rail, and so is the cell that still waits for its successor.
    if (board.railImage[cell] > 0) {
      Add(fmt::format("RI{}", board.railImage[cell]), board.rail[cell]);
    } else if (board.rail[cell]) {
      Add(fmt::format("RI{}", RailImageAt(board, cell)));
    } else if (editor.IsWaitingRail(cell)) {
      Add("Rail", false);
    }
    if (board.jellyTile[cell]) Add("J");
    if (board.milkTile[cell]) Add("MK");
    AddNumbered("B", board.rockCandyTile[cell]);
  }

  void AddContents() {
    const IBlockType block = board.blocks[cell];
    // A chip is drawn only where it can be seen: on a cell without a block, or in a block that
    // holds one.
    if (block == IBlockType::None || MapData::IsBlockTypeIncludingChip(block)) AddChip();
    if (block != IBlockType::None) AddBlock(block);
    AddNumbered("TN", board.tunnel[cell]);
    if (board.ribbon[cell] > 0) Add(fmt::format("RBN{:02}", board.ribbon[cell]));
    AddNumbered("KNOT.", board.knot[cell]);
    if (board.yarn[cell]) Add("YARN");
    AddNumbered("CBTN.", board.clothButton[cell]);
  }

  void AddChip() {
    const int color = board.chips[cell];
    const ChipType type = MapData::GetChipTypeFromPower(board.powerUps[cell]);
    // A plain chip of random colour has no picture, so the cell shows just its floor.
    if (type == ChipType::SimpleChip && color == MapBoardData::kRandomChip) return;
    Add(color == MapBoardData::kNoChip ? "E" : MapData::GetChipJsonFormat(type, color));
  }

  void AddBlock(IBlockType block) {
    std::string code = block == IBlockType::DiggingBlock ? "O8.H0" : MapData::GetBlockJsonFormat(block);
    const std::string numbered = fmt::format("{}:{}", code, board.inOrder[cell]);
    // Prefers a picture made for this very number, keyed by the code, a colon and the order, and
    // falls back to the plain code when the palette has none.
    Add(editor.GetBlockSprite(numbered) ? numbered : code);
    if (MapData::IsNumberChocolate(block)) Label(std::to_string(board.inOrder[cell]), {-kCorner, -kCorner});
    if (block == IBlockType::PastryBag) {
      Label(fmt::format("{}/{}", board.param1[cell], board.param2[cell]), kSuccessorPosition);
    }
  }

  void AddDirection() {
    const char letter = kDropDirectionLetters.at(static_cast<std::size_t>(board.dropDirection[cell]));
    // The common case is kept small and half clear so that the others stand out. A locked cell is
    // not plain even when it points down: it gets the full size, in red.
    const bool isPlain = board.dropDirection[cell] == DropDirection::Down && !board.dropLock[cell];
    layers.push_back({.key = fmt::format("D{}", letter),
                      .size = isPlain ? kArrowSize : kMarkSize,
                      .color = (board.dropLock[cell] ? kEditorRed : kWhite).WithAlpha(isPlain ? kArrowAlpha : 1)});
  }

  void AddMarks() {
    if (const auto next = board.dicRailNextPosition.find(cell); next != board.dicRailNextPosition.end()) {
      Label(fmt::format("({},{})", next->second.x, next->second.y), kSuccessorPosition, kWhite);
    }
    // The numbers come from the panels and not from the board, which is why RedrawCanvas refreshes
    // both panels before it redraws the slots.
    AddGenerator("G", *editor.generatorMenu);
    AddGenerator("GS", *editor.generatorSpecialMenu);
    if (board.bringDownGenerator[cell] || board.bringDownGoal[cell]) {
      // Faint while the level's target brings nothing down.
      Mark(board.bringDownGenerator[cell] ? "BDS" : "BDE", {kCorner, kCorner}, BringsDown(MapData::main->target));
    }
    if (board.safeObsSlot[cell]) Mark("Safe", {-kCorner, -kCorner});
    // Walls are centred on the cell's edge at full size, so half of the picture reaches over the
    // neighbour.
    if (board.wallsH[cell]) layers.push_back({.key = "WH", .position = {0, kHalf}});
    if (board.wallsV[cell]) layers.push_back({.key = "WV", .position = {kHalf, 0}});
  }

  void AddGenerator(std::string key, const MapToolGeneratorPanel& panel) {
    const int number = panel.NumberOf(cell);
    // Zero means that this panel has no generator on the cell.
    if (number == 0) return;
    const Vec2 corner{-kCorner, kCorner};
    Mark(std::move(key), corner);
    Label(std::to_string(number), corner + kGeneratorNumberOffset,
          panel.IsHighlighted(cell) ? kEditorRed : kNumberColor);
  }

  // The record names these by their places, so they last on a hole too.
  void AddNamedCells() {
    const BoardPosition first(board.tutorial1X, board.tutorial1Y);
    const BoardPosition second(board.tutorial2X, board.tutorial2Y);
    // Both tutorial cells stay faint until the pair is complete. A place that is not set holds -1
    // and so matches no cell of the canvas.
    if (cell == first || cell == second) Mark("Tutorial", {kCorner, -kCorner}, first.x >= 0 && second.x >= 0);
    if (cell == BoardPosition(board.gateEnterX, board.gateEnterY)) Mark("GateEnter", {0, kCorner});
    if (board.IsExitPosition(cell.x, cell.y)) Mark("GateExit", {0, kCorner});
  }

  void Add(std::string key, bool isSaved = true) {
    layers.push_back({.key = std::move(key), .color = isSaved ? kWhite : kUnsaved});
  }
  void AddNumbered(std::string_view prefix, int number) {
    if (number > 0) Add(fmt::format("{}{}", prefix, number));
  }
  void Mark(std::string key, const Vec2& position, bool isSaved = true) {
    layers.push_back({std::move(key), position, kMarkSize, isSaved ? kWhite : kUnsaved});
  }
  void Label(std::string text, const Vec2& position, Color color = kNumberColor) {
    layers.push_back({.position = position, .color = color, .text = std::move(text)});
  }

  const MapToolManager& editor = *MapToolManager::Instance();
  const MapBoardData& board;
  BoardPosition cell;
};

}  // namespace

void MapToolSlot::Redraw() {
  // The ginger man is not among the layers, so it has to be handled before the return for an
  // unchanged list.
  RedrawGingerMan();
  std::vector<Layer> layers = LayerStack(boardPosition, showsDirection).layers;
  // The whole canvas is redrawn after an edit, though few cells differ; an equal list spares the
  // cell from having its objects rebuilt.
  if (layers == shownLayers) return;
  shownLayers = std::move(layers);
  // Clears everything under the cell's object, so nothing that must last may be attached there.
  DestroyChildren(objParent);
  for (const Layer& layer : shownLayers) Draw(layer);
}

void MapToolSlot::SetActiveDirectionLayer(bool show) {
  showsDirection = show;
  Redraw();
}

void MapToolSlot::Draw(const Layer& layer) {
  const MapToolManager* editor = MapToolManager::Instance();
  // A layer without a key is a label, made from the template; its size is not used.
  if (layer.key.empty()) {
    auto* label = Instantiate<Text>(editor->IndexLabel, objParent);
    label->Owner()->SetAnchoredPosition(layer.position);
    label->SetText(layer.text);
    label->color = layer.color;
    return;
  }
  Object* holder = objParent->AddChild(layer.key, layer.position, {layer.size, layer.size});
  ShowIcon(holder, editor->GetBlockSprite(layer.key), layer.color);
}

void MapToolSlot::RedrawGingerMan() {
  // A hole shows none, even if the board still holds a size for it.
  const RescueGingerManSize size =
      IsNull() ? RescueGingerManSize::Null : EditedBoard().rescueGinerManSize[boardPosition];
  const std::string key =
      fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size));
  // The name of the figure on show tells its size: width 2 and height 3 give RB23. The same name
  // means that nothing has to change.
  if (objRescueGingerMan && objRescueGingerMan->Name() == key) return;
  Destroy(objRescueGingerMan);
  if (size == RescueGingerManSize::Null) return;
  const MapToolManager* editor = MapToolManager::Instance();
  objRescueGingerMan = Instantiate(editor->gingerManTemplates.at(key), editor->ObjParentRescueGingerMan);
  // The figure lies under a parent of its own, so that its layer can be hidden apart from the
  // cells. It is placed from the cell's corner, half a cell left and up: a cell at (200, 300)
  // gives (150, 350).
  objRescueGingerMan->SetAnchoredPosition(objParent->AnchoredPosition() + Vec2{-kHalf, kHalf});
}

}  // namespace trellway
