// Going on to a level's next sub-board.
#include "board/cells/slot.h"
#include "board/cells/slot_generator.h"
#include "board/cells/slot_gravity.h"
#include "board/cells/slot_teleport.h"
#include "board/manager/board_manager.h"
#include "chips/pools/pool_manager.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"

namespace trellway {
namespace {

constexpr double kLingerSeconds = 0.75;
constexpr double kGlideSeconds = 1;
// One board and the gate between the two.
constexpr double kBoardStep = kCellSize * (BoardManager::width + 1);

template <class T>
void DestroyEvery(const Object* group) {
  for (T* component : group->GetAllInChildren<T>(Search::IncludeInactive)) Destroy(component);
}

// Leaves nothing that could move a chip, or drop one into the cell of the new board that has the same coordinates.
void Freeze(const Object* group) {
  DestroyEvery<SlotGravity>(group);
  DestroyEvery<SlotGenerator>(group);
  DestroyEvery<SlotTeleport>(group);
}

void DestroyWithPooled(Object* group) {
  for (SpawnPool* pool : {PoolManager::PoolGameBlocks(), PoolManager::PoolGameEffect()}) {
    for (Object* object : pool->Spawned()) {
      if (object->IsWithin(group)) pool->Despawn(object);
    }
  }
  Destroy(group);
}

void GlideCameras(const Vec3& offset) {
  Object* view = Camera::Main()->Owner();
  Object* effects = GameMain::main->GameEffectCamera->Owner();
  Tween::Move(view, view->Position() + offset, kGlideSeconds);
  if (!effects->IsWithin(view)) Tween::Move(effects, effects->Position() + offset, kGlideSeconds);
}

}  // namespace

Routine BoardManager::GoNextMapOrClear() {
  if (++CurrentMapIndex < MapData::main->SubMapCount()) co_await MoveNextMap();
}

Routine BoardManager::MoveNextMap() {
  const Ref<GameMain> game = GameMain::main;
  co_await game->WaitFor(&GameMain::CanIWait);
  game->IsMovingNextMap = true;
  co_await Seconds(kLingerSeconds);
  if (!slotGroup) co_return;  // The level has ended meanwhile.

  CPanelGameUI::Instance()->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Trellway);
  Freeze(slotGroup);
  // Set aside, the old cells and their frame outlast the next build.
  oldSlotGroup = std::exchange(slotGroup, nullptr);
  BoardOutlineGroup = nullptr;
  co_await NextFrame();

  game->SetBestMovesNull();
  const Vec3 offset = SideVector(GetGateDirection(boardData->gateExitX, boardData->gateExitY)) * kBoardStep;
  const Vec3 oldPlace = SlotGroupPosition();
  ++MapData::main->currentBoardDataIndex;
  MapData::main->currentLineDataIndex = 0;
  CreateBoard();
  // Each board keeps the half-cell shift that frames its own shape, not that of the board before it, so that the
  // camera, moved on by a whole board, shows every one of its cells.
  slotGroup->SetPosition(oldSlotGroup->Position() + offset + (slotGroup->Position() - oldPlace));
  GlideCameras(offset);
  co_await Seconds(kGlideSeconds);

  DestroyWithPooled(oldSlotGroup);
  CPanelGameUI::Instance()->DisableGameCameraMasking();
  game->IsMovingNextMap = false;
}

}  // namespace trellway
