// Freeing a gingerbread figure once nothing covers it.
#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "engine/motion/animator.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {

namespace {

constexpr double kCheerSeconds = 1;
constexpr double kSwellDelay = 0.1;

// A missing slot covers nothing, so holes in the board do not keep a figure locked. Rock candy is
// tested before the block because it covers the figure even in a slot that holds no block.
bool Covers(const Slot* slot) {
  if (!slot) return false;
  if (slot->IsExistRockCandy()) return true;
  if (!slot->block) return false;
  const IBlockType type = slot->block->blockType;
  return MapData::IsBlockTypeIncludingChip(type) ||
         IsBetween(type, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3);
}

// Rows run downwards, so y falls as the row grows: a figure two wide and one high at (3, 5) tests
// (3, 5) and (4, 5).
bool IsCovered(BoardPosition topLeft, RescueGingerManSize size) {
  for (int row = 0; row < Utils::GetRescueGingerManSizeHeight(size); ++row) {
    for (int column = 0; column < Utils::GetRescueGingerManSizeWidth(size); ++column) {
      if (Covers(BoardManager::main->GetSlotFromSlotPosition(topLeft.x + column, topLeft.y - row))) return true;
    }
  }
  return false;
}

}  // namespace

void GameMain::CheckRescueGingerMan(int x, int y) {
  if (!MapBoardData::Contains(x, y)) return;
  BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  const RescueGingerManSize size = data.rescueGinerManSize(x, y);
  if (size == RescueGingerManSize::Null) return;

  // Each cell stores its offset from the figure's top left corner, so any cell leads to it: (4, 6)
  // with offsets 1 and 2 gives (3, 8).
  const BoardPosition topLeft(x - data.rescueGingerManSubPosX(x, y), y + data.rescueGingerManSubPosY(x, y));
  const Slot* corner = board.GetSlot(topLeft);
  if (!corner || IsCovered(topLeft, size)) return;

  // Extracting takes the figure off the board's list, so a later check from another of its cells
  // finds nothing and the rescue starts once.
  if (const auto figure = board.ObjRescueGingerMan.extract(corner->Cell())) {
    StartRoutine(AnimateRescueGingerManObject(figure.mapped(), size));
  }
}

Routine GameMain::AnimateRescueGingerManObject(Ref<Object> objBear, RescueGingerManSize size) {
  if (!objBear) co_return;
  // Counted as thrown before the cheer, so the goal already knows of the figure during the second
  // it stays on the board.
  PrevThrowCollectItem(CollectBlockType::RescueGingerMan);

  const bool liesDown = Utils::GetRescueGingerManSizeWidth(size) > Utils::GetRescueGingerManSizeHeight(size);
  if (auto* animator = objBear->GetInChildren<Animator>()) animator->SetTrigger(liesDown ? "Rotation" : "NoRotation");
  objBear->SetLayer("GameEffect");
  for (auto* sprite : objBear->GetAllInChildren<SpriteRenderer>()) sprite->sortingLayer = GameEffectSortingLayerID;
  SoundSFX::Play(SFXIndex::GingerManRemove);

  co_await Seconds(kCheerSeconds);
  ThrowCollectItem(objBear, CollectBlockType::RescueGingerMan, kSwellDelay, nullptr);
}

}  // namespace trellway
