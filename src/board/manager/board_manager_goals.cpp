// What the goal modes add to a board: start and end marks, gates, jelly, milk and gingerbread men.
#include "board/cells/slot.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kMarkDistance = 48;
constexpr Vec2 kCowBellOffset{0, 23};
constexpr double arrowOffset = kCellSize;
constexpr const char* kGateMilk = "Eff_QMmode_fillmilk";

// The turn that takes something drawn for the top side to that side.
double TurnToSide(Side side) {
  if (side == Side::Bottom) return 180;
  if (side == Side::Left) return 90;
  // Top and Null both come out as 0.
  return side == Side::Right ? -90 : 0;
}

// `along` is 1 for a mark upstream of the cell and -1 for one downstream.
void AddFlowMark(std::string_view name, const Slot* slot, int along) {
  Object* mark = ContentAssistant::main->GetItem(name, slot->Owner());
  // Only the position depends on the direction along the flow. The turn follows the head side for
  // both marks, so the start and end marks of a column face the same way.
  mark->SetLocalPosition(SideVector(slot->GetSideSlotHead()) * (along * kMarkDistance));
  mark->SetLocalRotation(TurnToSide(slot->GetSideSlotHead()));
}

}  // namespace

// Called for each cell as it is made. A cell can be a start and an end at once, and then gets both
// marks.
void BoardManager::AddGoalMarks(Slot* slot) {
  const GoalTarget goal = MapData::main->target;
  if (goal != GoalTarget::BringDown && goal != GoalTarget::CollectCracker) return;
  if (boardData->bringDownGenerator[slot->Cell()]) AddFlowMark("BringDownStartInfo", slot, 1);
  if (!boardData->bringDownGoal[slot->Cell()]) return;

  slot->bringDownEndSlot = true;
  // The rest is for crackers only: a bell in place of the end mark, and the milk height to reach.
  if (goal == GoalTarget::BringDown) return AddFlowMark("BringDownEndInfo", slot, -1);
  int& milkHeight = GameMain::main->targetOreoMilkHeight;
  // Keeps the highest goal row seen so far: goals in rows 2 and 5 give 5, in whichever order the
  // cells come.
  milkHeight = std::max(milkHeight, slot->y);
  Object* bell = ContentAssistant::main->GetItem("CowBell", slot->Owner());
  bell->SetLocalPosition(kCowBellOffset);
  listCowBell.emplace_back(bell);
}

// ---- Gates

bool BoardManager::IsLastSubBoard() const { return CurrentMapIndex + 1 == MapData::main->SubMapCount(); }

void BoardManager::GenerateTrellwayGate() {
  // The last sub-board leads nowhere, so its exit is moved off the board and AddGate returns null
  // for it.
  if (IsLastSubBoard()) boardData->gateExitX = boardData->gateExitY = -1;
  const BoardPosition entrance(boardData->gateEnterX, boardData->gateEnterY);
  const BoardPosition exit(boardData->gateExitX, boardData->gateExitY);
  // Equal positions, such as (-1, -1) for both, mean that there are no gates to build.
  if (entrance == exit) return;

  // The last board's gates go: the new entrance takes the place of its exit.
  Destroy(objTrellwayGateEnter);
  Destroy(objTrellwayGateExit);
  objTrellwayGateEnter = AddGate(entrance);
  objTrellwayGateExit = AddGate(exit);
  if (objTrellwayGateExit) {
    objTrellwayGateExitArrow = ContentAssistant::main->GetItem("Eff_straw_arrow2", objTrellwayGateExit.Get());
    objTrellwayGateExitArrow->SetLocalRotation(180);
  }
  StartEffectTrellwayGateFillMilk(/*isEnterGate=*/true);
}

Object* BoardManager::AddGate(BoardPosition cell) {
  if (!GetSlot(cell)) return nullptr;
  // A gate on the edge is turned to its side and pushed one cell out along it. Elsewhere the side
  // is Null and the gate is not turned. At width 9, columns 0 and 8 are edges.
  const bool isOnEdge = cell.x == 0 || cell.y == 0 || cell.x == width - 1 || cell.y == height - 1;
  const Side side = isOnEdge ? GetGateDirection(cell.x, cell.y) : Side::Null;
  Object* gate = ContentAssistant::main->GetItem("TrellwayGate", slotGroup.Get());
  gate->SetLocalPosition(CellOffset(cell.x, cell.y) + SideVector(side) * arrowOffset);
  gate->SetLocalRotation(TurnToSide(side));
  return gate;
}

void BoardManager::StartEffectTrellwayGateFillMilk(bool isEnterGate) {
  // The arrow points out an exit still to be reached, so it goes once the exit fills.
  if (!isEnterGate) Destroy(objTrellwayGateExitArrow);
  Object* gate = isEnterGate ? objTrellwayGateEnter : objTrellwayGateExit;
  // A gate that already has its milk does not get a second one, so repeated calls do no harm.
  if (!gate || gate->Find(kGateMilk)) return;
  ContentAssistant::main->GetItem(kGateMilk, gate)->SetLocalRotation(isEnterGate ? 0 : 180);
}

// ---- Jelly and milk

void BoardManager::GenerateJelly() {
  Slot::isFirstJellyComplete = false;
  for (Slot* cell : Cells()) cell->GenerateJellyLayer();
}

void BoardManager::GenerateJellyFirst() {
  bool isAnyFlying = false;
  for (Slot* cell : Cells()) {
    // No early exit from the loop, because every jelly cell has to be painted, not just the first
    // that sends something flying.
    if (boardData->jellyTile[cell->Cell()] && cell->PaintJellyFirst()) isAnyFlying = true;
  }
  // With nothing in flight, the first jelly is complete at once.
  if (!isAnyFlying) Slot::isFirstJellyComplete = true;
}

void BoardManager::GenerateMilkTileFirst() {
  // A reference, so the row is written straight into GameMain. It ends as the highest row that
  // starts with milk, or 0 when there is none.
  int& milkHeight = GameMain::main->curOreoMilkHeight;
  milkHeight = 0;
  for (Slot* cell : Cells()) {
    if (!boardData->milkTile[cell->Cell()]) continue;
    milkHeight = std::max(milkHeight, cell->y);
    cell->FillMilkTile();
  }
}

// Fills the cells that exist in the row and leaves curOreoMilkHeight alone.
void BoardManager::GenerateMilkTileRow(int row) {
  for (int x = 0; x < width; ++x) {
    if (Slot* cell = GetSlot(x, row)) cell->FillMilkTile();
  }
}

// ---- Gingerbread men

void BoardManager::GenerateRescueGingerMan() {
  for (const auto& [cell, figure] : ObjRescueGingerMan) Destroy(figure);
  ObjRescueGingerMan.clear();

  // Noted first, because each figure writes its size into every cell that it covers.
  std::map<BoardPosition, RescueGingerManSize> anchors;
  // Scanning while adding would take covered cells for anchors: a figure two columns wide at (3,
  // 5) also writes its size to (4, 5).
  for (const Slot* cell : Cells()) {
    const RescueGingerManSize size = boardData->rescueGinerManSize[cell->Cell()];
    if (size != RescueGingerManSize::Null) anchors[cell->Cell()] = size;
  }
  for (const auto& [anchor, size] : anchors) AddGingerMan(anchor, size);
}

// The anchor is the top left cell, and the figure reaches right and down from it. With 2 columns
// and 3 rows at (4, 6), it covers columns 4 and 5 in rows 6 to 4. Each covered cell also stores
// its own offset from the anchor.
void BoardManager::AddGingerMan(BoardPosition anchor, RescueGingerManSize size) {
  const int columns = Utils::GetRescueGingerManSizeWidth(size);
  const int rows = Utils::GetRescueGingerManSizeHeight(size);
  for (int i = 0; i < columns; ++i) {
    for (int k = 0; k < rows; ++k) {
      const BoardPosition covered = anchor + BoardPosition(i, -k);
      if (!GetSlot(covered)) continue;
      boardData->rescueGinerManSize[covered] = size;
      boardData->rescueGingerManSubPosX[covered] = i;
      boardData->rescueGingerManSubPosY[covered] = k;
    }
  }

  // The first figure makes the group and the others share it.
  if (!rescueGingerManGroup) rescueGingerManGroup = slotGroup->AddChild("GingerMen");
  // The longer side comes first, so 2 by 3 and 3 by 2 share "Eff_Saveginger_32", and the wide one
  // is turned by 90 below.
  const std::string name = fmt::format("Eff_Saveginger_{}{}", std::max(columns, rows), std::min(columns, rows));
  Object* figure = ContentAssistant::main->GetItem(name, rescueGingerManGroup.Get());
  figure->SetName(fmt::format("{}x{}", anchor.x, anchor.y));
  // Moves the figure from the anchor's centre to the middle of its area: 3 columns and 2 rows give
  // two half cells right and one down.
  figure->SetLocalPosition(CellOffset(anchor.x, anchor.y) + Vec3{columns - 1, 1 - rows, 0} * kHalfCell);
  if (rows < columns) figure->SetLocalRotation(90);
  ObjRescueGingerMan[anchor] = figure;
}

}  // namespace trellway
