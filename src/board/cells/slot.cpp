// A cell's contents, links and gravity pause.
#include "board/cells/slot.h"

#include "board/cells/block_interface.h"
#include "board/cells/slot_gravity.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "engine/draw/graphic.h"
#include "level/map_data.h"
#include "shell/util/utils.h"

namespace trellway {

void Slot::Awake() {
  slotForChip = Owner()->Get<SlotForChip>();
  slotGravity = Owner()->Get<SlotGravity>();
  SlotSpriteRenderer = Owner()->Get<SpriteRenderer>();
}

// A second call does nothing. The milk layer is made for two goals only, so on other levels
// MilkLayer is not set here.
void Slot::Initialize() {
  if (std::exchange(initialized, true)) return;
  LinkNeighbours();
  const GoalTarget goal = MapData::main->target;
  if (goal == GoalTarget::Trellway || goal == GoalTarget::CollectCracker) {
    MilkLayer = AddLayer("MilkLayer");
    ShowMilk(false);
  }
  isPausingGravity = false;
}

void Slot::SetSlotBackground(int index) {
  // An index outside the list throws, and so does a negative one, which turns into a huge unsigned
  // number.
  SlotSpriteRenderer->sprite = BoardManager::main->SpritesSlotBackground.at(static_cast<std::size_t>(index));
}

Vec3 Slot::Position() const { return Owner()->Position(); }

// A real chip goes to SlotForChip, which writes the grid itself. Emptying leaves the chip's own
// parentSlot as it was.
void Slot::SetChip(Chip* chip) {
  if (chip) return slotForChip->SetChip(chip);
  BoardManager::main->boardData->chips(x, y) = MapBoardData::kNoChip;
  slotForChip->chip = nullptr;
}

Chip* Slot::GetRestingChip() const {
  Chip* chip = GetChip();
  return chip && chip->canMove && SamePlace(chip->Owner()->Position(), Position()) ? chip : nullptr;
}

void Slot::SetBlock(BlockInterface* newBlock) {
  if (newBlock) newBlock->Owner()->SetParent(Owner());
  // The grid takes the block's kind as it is now, so a later change of blockType does not reach
  // it.
  BoardManager::main->boardData->blocks(x, y) = newBlock ? newBlock->blockType : IBlockType::None;
  block = newBlock;
}

Slot* Slot::GetNearSlotDropHead() const {
  for (const Side side : Utils::straightSides) {
    Slot* neighbour = nearSlot[side];
    // A neighbour feeds this cell when its upstream side is the side it lies on. One above that
    // drops down has Top as its head and lies at Top, so it matches.
    if (neighbour && neighbour->GetSideSlotHead() == side) return neighbour;
  }
  return nullptr;
}

// The walls and tunnels of the cell's place cut its links again afterwards.
void Slot::LinkNeighbours() {
  wallMask = {};
  for (const Side side : Utils::allSides) nearSlot[side] = BoardManager::main->GetNearSlot(x, y, side);
}

void Slot::SetWall(Side side) {
  wallMask[side] = true;
  // The neighbour's link is cut first, while it can still be reached from here. Only this cell's
  // wallMask records the wall.
  if (Slot* neighbour = nearSlot[side]) neighbour->nearSlot[Utils::MirrorSide(side)] = nullptr;
  nearSlot[side] = nullptr;
}

void Slot::PauseGravity(double time) {
  // Without this, the timer of an earlier pause could end the new one too soon.
  pauseTimer.Stop();
  isPausingGravity = true;
  if (time > 0) pauseTimer = CallLater(time, [this] { isPausingGravity = false; });
}

void Slot::ResumeGravity() {
  pauseTimer.Stop();
  isPausingGravity = false;
}

bool Slot::GetShadow() const { return slotGravity && slotGravity->shadow; }

// Looks upstream from the feeding neighbour and leaves out this cell's own chip. The search ends
// without a chip at a cell that is closed to gravity or paused. A cell has one drop direction, so
// a ring can only close at the first head.
bool Slot::GetChipShadow() const {
  const Slot* head = GetNearSlotDropHead();
  for (const Slot* cell = head; cell && cell->gravity && !cell->isPausingGravity;) {
    if (cell->GetChip()) return true;
    cell = cell->GetNearSlotDropHead();
    if (cell == head) return true;  // The cells fall round in a ring.
  }
  return false;
}

}  // namespace trellway
