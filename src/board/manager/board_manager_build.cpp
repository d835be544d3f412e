// Building a sub-board's cells, walls, chips and rails, and taking them down again.
#include "board/cells/slot.h"
#include "board/cells/slot_generator.h"
#include "board/cells/slot_teleport.h"
#include "board/cells/wall.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "chips/pools/pool_manager.h"
#include "engine/random.h"
#include "level/map_data.h"
#include "level/rail_image.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"

namespace trellway {
namespace {

// Tunnel values from 1 to this number have a picture of their own; GenerateSlot draws none for
// other values.
constexpr int kTunnelKinds = 6;

// How the portal at a rail's jump is turned, by the cell's rail image from 1.
using PortalAngles = std::array<int, kRailImages>;
constexpr PortalAngles kDepartureAngles = {270, 90, 180, 0, 270, 180, 90, 0, 180, 270, 0, 90, 270, 90, 180, 0};
constexpr PortalAngles kArrivalAngles = {90, 270, 0, 180, 180, 90, 0, 270, 270, 0, 90, 180, 90, 270, 0, 180};

void AddPortal(const Slot* cell, int colorId, const PortalAngles& angles) {
  const std::string name = fmt::format("EffPotal{}", BoardManager::chipTypesSimple[colorId]);
  Object* portal = ContentAssistant::main->GetItem(name, cell->Owner());
  // A cell without a valid rail image keeps the portal unturned. Images count from 1 and the table
  // from 0, so image 3 reads entry 2, which is 180 for a departure.
  const int image = BoardManager::main->boardData->railImage[cell->Cell()];
  if (IsRailImage(image)) portal->SetLocalRotation(angles[image - 1]);
}

// Marks the edge between two cells; false when one of them is missing.
bool MarkDropWall(BoardPosition position, Side side, Side mirror) {
  // Both cells are looked up before either is marked, so an edge is marked from both sides or not
  // at all.
  Slot* cell = BoardManager::main->GetSlot(position);
  Slot* neighbour = BoardManager::main->GetNearSlot(position.x, position.y, side);
  if (!cell || !neighbour) return false;
  cell->SetDropWall(side);
  neighbour->SetDropWall(mirror);
  return true;
}

}  // namespace

void BoardManager::StartBoard() {
  // Index 0 also makes CreateBoard reset the game state.
  CurrentMapIndex = 0;
  CreateBoard();
}

// Builds the current sub-board from its map data, and the order matters. Blocks need cells, chips
// need to know which cells hold blocks, and power-ups replace chips that are already there. The
// goal extras come last, on top of the finished board.
void BoardManager::CreateBoard() {
  RemoveBoard();
  boardData = MapData::main->CurrentMapBoardData();
  boardData->InitForGamePlay();
  // Only the first sub-board resets the game, so what GameMain holds carries over to the later
  // ones.
  if (CurrentMapIndex == 0) GameMain::Reset();

  GenerateSlots();
  GenerateBlocks();
  SetYarnBlocks();
  RefreshTunnelWall();
  GenerateWalls();
  GenerateDropWalls();
  GenerateChips();
  GeneratePowerups();
  SetRailSlot();

  const GoalTarget goal = MapData::main->target;
  if (goal == GoalTarget::Trellway) GenerateTrellwayGate();
  if (goal == GoalTarget::Jelly) GenerateJelly();
  if (goal == GoalTarget::CollectCracker) GenerateMilkTileFirst();
  if (MapData::main->GetRescueGingerManCount() > 0) GenerateRescueGingerMan();
  if (goal == GoalTarget::Digging) {
    CPanelGameUI::Instance()->InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
  }
  DrawTutorialOutlineEffect();

  GameMain::main->SetEnabled(true);
  GameMain::main->EventCounter();
}

void BoardManager::RemoveBoard() {
  RemoveTutorialOutlineEffect();
  listRailStartSlot.clear();
  // Before the first board there is no group and nothing to give back. Otherwise the pools take
  // their objects back before the group is destroyed.
  if (slotGroup) {
    PoolManager::PoolGameEffect()->DespawnAll();
    PoolManager::PoolGameBlocks()->DespawnAll();
    PoolManager::PoolGamePlaying()->DespawnAll();
    Destroy(slotGroup);
  }
  Destroy(rescueGingerManGroup);
}

// Half a cell off the HUD's board position where that suits the board's shape.
Vec3 BoardManager::SlotGroupPosition() const {
  int count = 0;
  // These starting values lie outside the board, so the first cell found replaces both. With no
  // cells at all, both margins come out equal to the width and there is no sideways shift.
  int firstColumn = width;
  int lastColumn = -1;
  for (const BoardPosition cell : kAllPositions) {
    if (!boardData->slots[cell]) continue;
    ++count;
    firstColumn = std::min(firstColumn, cell.x);
    lastColumn = std::max(lastColumn, cell.x);
  }
  Vec3 position = CPanelGameUI::Instance()->GetBoardPosition();
  if (count % 2 == 0) position.y -= kHalfCell;
  // An odd difference between the margins means the board cannot be centred on whole cells. At
  // width 9, columns 0 to 7 leave 0 and 1 empty and shift right; columns 1 to 8 leave 1 and 0 and
  // shift left. The difference can be negative, and so can its remainder, hence the comparison
  // with 0 rather than 1.
  const int emptyLeft = firstColumn;
  const int emptyRight = width - 1 - lastColumn;
  // The half cell goes right, unless the board reaches the right edge already: the zoomed board camera would then
  // leave that column half off the screen, so it goes left, toward the empty columns.
  if ((emptyRight - emptyLeft) % 2 != 0) position.x = emptyRight == 0 ? -kHalfCell : kHalfCell;
  return position;
}

void BoardManager::GenerateSlots() {
  slotGroup = Owner()->AddChild("Slots");
  // Measured before the loop below fills the holes of a digging level, so only the cells that the
  // map itself sets count toward the position.
  slotGroup->SetPosition(SlotGroupPosition());
  // AddGenerator looks each cell up in these tables during the loop, so they have to be filled by
  // then.
  dicGeneratorDrop = boardData->dicGeneratorDropBlock;
  dicGeneratorSpecialDrop = boardData->dicGeneratorSpecialDropBlock;
  bringDownGenerator = Grid<bool>(width, height);
  slots = {};
  listCowBell.clear();

  for (const BoardPosition cell : kAllPositions) {
    // A digging board has no gaps: a missing cell is added with a blank block, which
    // CompatibleCreateBlock later closes off.
    if (MapData::main->target == GoalTarget::Digging && !boardData->slots[cell]) {
      boardData->slots[cell] = true;
      boardData->blocks[cell] = IBlockType::DiggingBlank;
    }
    if (boardData->slots[cell]) GenerateSlot(cell);
  }
  DrawBoardOutline();
  for (MapDataMovingSlot& group : boardData->listMovingSlot) DrawMovingSlotOutlineEffect(group);
  for (MapDataRotationSlot& group : boardData->listRotationSlot) DrawRotationSlotOutlineEffect(group);
  // A separate loop, so that every cell is already registered when the first one initialises.
  for (Slot* cell : Cells()) cell->Initialize();
}

void BoardManager::GenerateSlot(BoardPosition cell) {
  const MapBoardData& data = *boardData;
  const ContentAssistant& content = *ContentAssistant::main;
  Object* object = content.GetItem(data.rail[cell] ? "SlotEmptyRail" : "SlotEmpty", slotGroup.Get());
  object->SetName(fmt::format("Slot_{}x{}", cell.x, cell.y));
  object->SetLocalPosition(CellOffset(cell.x, cell.y));
  auto* slot = object->Get<Slot>();
  // Registered before the helpers below run.
  slots[CellKey(cell.x, cell.y)] = slot;
  slot->x = cell.x;
  slot->y = cell.y;
  slot->SetDropDirection(data.dropDirection[cell]);
  slot->SetDropLock(data.dropLock[cell]);
  slot->isSafeObs = data.safeObsSlot[cell];

  // A rail cell shows its rail picture in place of the checkered background, and takes no rock
  // candy.
  if (data.rail[cell]) {
    content.GetItem(fmt::format("Rail{}", RailImageAt(data, cell)), object);
  } else {
    // Neighbours get alternate shades: (2, 3) gives 1 and (2, 4) gives 0.
    slot->SetSlotBackground((cell.x + cell.y) % 2);
    slot->GenerateRockCandy(data.rockCandyTile[cell]);
  }
  if (const int tunnel = data.tunnel[cell]; tunnel >= 1 && tunnel <= kTunnelKinds) {
    // The picture hangs on the group and not on the cell, so its name carries the position to tell
    // it from the others.
    Object* picture = content.GetItem(fmt::format("Tunnel{}", tunnel), slotGroup.Get());
    picture->SetName(TunnelPictureName(cell));
    picture->SetLocalPosition(CellOffset(cell.x, cell.y));
  }
  AddGenerator(slot);
  if (data.teleport[cell] > 0) object->Add<SlotTeleport>(data.teleport[cell]);
  AddGoalMarks(slot);
}

std::string BoardManager::TunnelPictureName(BoardPosition cell) { return fmt::format("Tunnel_{}x{}", cell.x, cell.y); }

void BoardManager::AddGenerator(Slot* slot) {
  const BoardPosition cell = slot->Cell();
  // Copied ahead of the early return, so a cell without a generator has its flag too.
  bringDownGenerator[cell] = boardData->bringDownGenerator[cell];
  // The special table is looked up first, and a cell listed in both still gets a single generator.
  // A cell in neither gets none.
  if (const auto special = dicGeneratorSpecialDrop.find(cell); special != dicGeneratorSpecialDrop.end()) {
    MapDataGeneratorSpecialDrop& table = special->second;
    // Starts again from 0 so that an old total is not added to; entries of 30 and 50 give 80.
    table.totalProb = 0;
    for (const MapDataDropProbBlock& entry : table.dropBlocks) table.totalProb += entry.prob;
  } else if (!dicGeneratorDrop.contains(cell)) {
    return;
  }
  slot->Owner()->Add<SlotGenerator>();
}

void BoardManager::GenerateWalls() {
  listWall.clear();
  // Vertical walls come first, then horizontal ones. A vertical entry stands on the right edge of
  // its cell and a horizontal one on the top edge, half a cell from the centre.
  for (const bool horizontal : {false, true}) {
    for (const Slot* cell : Cells()) {
      if (!(horizontal ? boardData->wallsH : boardData->wallsV)[cell->Cell()]) continue;
      // Not a child of its cell: a wall stays behind when the cell moves.
      auto* wall = ContentAssistant::main->GetItem<Wall>("Wall", slotGroup.Get());
      wall->h = horizontal;
      wall->x = cell->x;
      wall->y = cell->y;
      Object* object = wall->Owner();
      object->SetName(fmt::format("Wall{}_{}x{}", horizontal ? 'H' : 'V', cell->x, cell->y));
      object->SetLocalPosition(CellOffset(cell->x, cell->y) +
                               SideVector(horizontal ? Side::Top : Side::Right) * kHalfCell);
      if (horizontal) object->SetLocalRotation(-90);
      listWall.emplace_back(wall);
    }
  }
  // Waits until the list of walls is complete.
  RefreshWall();
}

void BoardManager::GenerateDropWalls() {
  for (const BoardPosition cell : kAllPositions) {
    // References into the map data, because the flags are corrected in place. An unset flag skips
    // MarkDropWall, and a set one is cleared when a cell is missing on either side of the edge.
    bool& above = boardData->dropWallsH[cell];
    bool& beside = boardData->dropWallsV[cell];
    above = above && MarkDropWall(cell, Side::Top, Side::Bottom);
    beside = beside && MarkDropWall(cell, Side::Right, Side::Left);
  }
}

void BoardManager::GenerateChips() {
  boardData->FirstChipGeneration();
  for (const Slot* cell : Cells()) {
    // A block fills its cell unless it is of a kind that holds a chip, in which case the chip is
    // made as well.
    if (cell->GetBlock() && !MapData::IsBlockTypeIncludingChip(boardData->blocks[cell->Cell()])) continue;
    // When the stored id is not a colour, this returns null and the cell stays without a chip.
    GetNewSimpleChip(cell->x, cell->y, cell->Position(), boardData->chips[cell->Cell()]);
  }
}

// Runs after GenerateChips, because AddPowerup can take its colour from the chip that it replaces.
void BoardManager::GeneratePowerups() {
  for (const Slot* cell : Cells()) {
    const Powerup powerup = boardData->powerUps[cell->Cell()];
    if (powerup != Powerup::None) AddPowerup(cell->x, cell->y, powerup);
  }
}

// Follows the next-position table from each unvisited rail cell, links the cells and puts a pair
// of portals wherever the rail jumps.
void BoardManager::SetRailSlot() {
  listRailStartSlot.clear();
  // Null where the rail ends, which stops the walk below.
  const auto successorOf = [this](const Slot* cell) {
    const auto link = boardData->dicRailNextPosition.find(cell->Cell());
    return link == boardData->dicRailNextPosition.end() ? nullptr : GetSlot(link->second);
  };
  int portalColor = Random::Range(0, MapData::MaxBlockColor);

  for (Slot* start : Cells()) {
    if (!boardData->rail[start->Cell()] || start->isRailRoad) continue;
    listRailStartSlot.emplace_back(start);
    // The mark on visited cells also ends a closed rail: A to B to C and back to A links three
    // cells, then stops at A, with one start listed.
    for (Slot* cell = start; !cell->isRailRoad && successorOf(cell); cell = cell->railNextSlot) {
      Slot* next = successorOf(cell);
      cell->isRailRoad = true;
      cell->railNextSlot = next;
      // A step of at most one cell each way, diagonals included, needs no portal. From (2, 3) to
      // (3, 3) is a step; from (2, 3) to (6, 3) is a jump.
      if (std::abs(next->x - cell->x) <= 1 && std::abs(next->y - cell->y) <= 1) continue;
      AddPortal(cell, portalColor, kDepartureAngles);
      AddPortal(next, portalColor, kArrivalAngles);
      // Both ends of a jump share a colour, and the next jump takes the following one, going back
      // to 0 after the last.
      portalColor = (portalColor + 1) % MapData::MaxBlockColor;
    }
  }
}

}  // namespace trellway
