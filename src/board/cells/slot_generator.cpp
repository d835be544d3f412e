/*
 * Refills one cell with a chip that enters from a cell's length outside it, whenever the cell is
 * empty, unblocked and gravity may act. Update tries a goal object first, then the cell's weighted
 * table if it has one, and otherwise its list of drops, with a random chip as the fallback of
 * both. The drop methods put the chip into the cell through BoardManager, so the steps after them
 * read it back from the slot, where it may be null.
 */
#include "board/cells/slot_generator.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "level/map_data.h"
#include "session/game_main.h"

namespace trellway {
namespace {

// About the mean speed over its first cell of a chip that starts from rest.
constexpr double kSlowestEntry = 260;

// A new chip starts outside the board, and fades in on its way rather than popping up there.
void FadeIn(const Chip* chip) {
  auto* picture = chip ? chip->Owner()->GetInChildren<SpriteRenderer>() : nullptr;
  if (!picture) return;
  picture->SetAlpha(0);
  // For a chip at rest the floor of 260 sets the time, which also keeps the division away from
  // zero.
  Tween::Fade(picture, 1, kCellSize / std::max(chip->velocity, kSlowestEntry)).SetEase(Ease::InQuad);
}

}  // namespace

void SlotGenerator::Awake() {
  slot = Owner()->Get<Slot>();
  slot->generator = true;
  vCreateOffset = SideVector(slot->GetSideSlotHead()) * kCellSize;
}

void SlotGenerator::Update() {
  GameMain* game = GameMain::main;
  BoardManager* board = BoardManager::main;
  if (!game || !board) return;
  game->isJustGenerateChip = false;
  if (slot->GetChip() || slot->GetBlock() || slot->isPausingGravity || !game->CanIGravity()) return;
  if (DropGoalObject()) return FadeIn(slot->GetChip());

  const auto table = board->dicGeneratorSpecialDrop.find(slot->Cell());
  if (table != board->dicGeneratorSpecialDrop.end()) {
    DropFromTable(table->second);
  } else {
    DropFromList();
  }
  board->SetChipPositionNextDownChip(slot->x, slot->y);
  if (auto* ordinary = dynamic_cast<SimpleChip*>(slot->GetChip())) ordinary->AttachOCCToken();
  FadeIn(slot->GetChip());
  game->isJustGenerateChip = true;
}

Vec3 SlotGenerator::CreatePosition() const { return slot->Position() + vCreateOffset; }

bool SlotGenerator::DropGoalObject() {
  const GameMain& game = *GameMain::main;
  BoardManager& board = *BoardManager::main;
  const int delivered = game.targetBringDownCount - game.targetBringDownRemainCount;
  // With 5 to bring down, 3 remaining and 3 created, 2 are delivered and 1 is in play; a keep-show
  // count of 2 then lets one more in.
  const bool isWanted = game.createdBringDownCount < game.targetBringDownCount &&
                        game.createdBringDownCount - delivered < MapData::main->keepShowBringDownObjectCount;
  if (!isWanted || !board.bringDownGenerator[slot->Cell()]) return false;

  const GoalTarget goal = MapData::main->target;
  if (goal == GoalTarget::BringDown) return board.GetBringDownChip(slot->x, slot->y, CreatePosition());
  return goal == GoalTarget::CollectCracker && game.canMakeOreoCracker &&
         board.GetOreoCrackerChip(slot->x, slot->y, CreatePosition());
}

void SlotGenerator::DropFromTable(const MapDataGeneratorSpecialDrop& table) {
  if (table.totalProb == 0 || GameMain::main->isGameResult) return DropRandom();
  const int draw = Random::Range(0, table.totalProb);
  int sum = 0;
  // Running sums pick the entry: with weights 30 and 70, a draw of 29 takes the first and a draw
  // of 30 the second.
  for (const MapDataDropProbBlock& entry : table.dropBlocks) {
    sum += entry.prob;
    if (draw >= sum || entry.prob <= 0) continue;
    // Table colours count from 1, so 3 becomes colour 2. A 0 ends up as colour 0 here, whereas in
    // the list it asks for a random colour.
    const Powerup powerup = MapData::ChipTypeToPowerup(entry.chipType);
    return powerup == Powerup::Chameleon ? DropRandom() : Drop(powerup, std::max(0, entry.chipColor - 1));
  }
}

void SlotGenerator::DropFromList() {
  const BoardManager& board = *BoardManager::main;
  const auto list = board.dicGeneratorDrop.find(slot->Cell());
  if (list == board.dicGeneratorDrop.end() || generatorDropIndex >= MapData::MaxDropList) return DropRandom();
  // The index moves on with each drop, so the list plays through once and random chips follow.
  const MapDataDropBlock& entry = list->second.dropBlocks[generatorDropIndex++];
  Drop(MapData::ChipTypeToPowerup(entry.chipType),
       entry.chipColor == 0 ? board.boardData->GetRandomChip() : entry.chipColor - 1);
}

void SlotGenerator::DropRandom() { BoardManager::main->GetNewSimpleChip(slot->x, slot->y, CreatePosition()); }

void SlotGenerator::Drop(Powerup powerup, int colorId) {
  if (powerup == Powerup::None) {
    BoardManager::main->GetNewSimpleChip(slot->x, slot->y, CreatePosition(), colorId);
  } else if (Chip* special = BoardManager::main->AddPowerup(slot->x, slot->y, powerup, colorId)) {
    // AddPowerup takes no position, so the chip is moved to its starting point afterwards.
    special->Owner()->SetPosition(CreatePosition());
  }
}

}  // namespace trellway
