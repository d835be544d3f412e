/*
 * Keeps the state of a play that the other parts share: it clears that state when a play begins
 * and tells callers whether the player may act. Score and moves change through setters that also
 * update the HUD. The gates read the busy counts, and WaitFor turns any gate into something a
 * routine can await. Awake must have set `main` before Reset runs, since Reset is static and works
 * through it.
 */
#include "session/game_main.h"

#include <algorithm>
#include <utility>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/pools/pool_manager.h"
#include "level/map_data.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {

namespace {
constexpr double kChangeTurnSeconds = 0.1;
}  // namespace

void GameMain::Awake() { main = this; }

void GameMain::Update() {
  soundBlockCrushCap = false;
  soundBlockDropCap = false;
}

void GameMain::Reset() {
  PoolManager::PoolGameEffect()->DespawnAll();
  PoolManager::PoolGameBlocks()->DespawnAll();
  Destroy(BoardManager::main->slotGroup);

  GameMain& game = *main;
  // The score is written directly, while the moves go through their setter so that the HUD shows
  // the level's allowance.
  game.busy = {};
  ++game.busyEra;
  game.eventCount = game.lastMovementId = game.swapEvent = game.shuffleOccurredCount = 0;

  game.isPlaying = game.isTurnResultEnd = game.firstChipGeneration = true;
  game.isGameResult = game.isBonusTime = game.outOfGame = game.PauseControl = false;
  game.currentTurn = VSTurn::Player;
  game.score = 0;
  game.SetMoveCount(MapData::main->moveCount);

  game.countOfEachTargetCount = game.countOfEachTargetCountPreValue = {};
  game.reachedTheTarget = false;
  game.UsedBoosterCount = game.UsedBoosterCountForSync = {};
  game.IsUseBooster = false;
}

// The tests stop at the first that fails, so `reachedTheTarget` is refreshed only when those
// before IsGameSuccess have passed.
bool GameMain::MayPlayerAct() {
  return isPlaying && !PauseControl && CanIWait() && !isConnectedTrellway && !isGameResult && isTurnResultEnd &&
         moveCount != 0 && !IsGameSuccess(/*isPreValueCheck=*/true) && !canBombCandyFactory &&
         !PopupManager::Instance()->CurrentPopup && Slot::isFirstJellyComplete;
}

void GameMain::SetScore(int value) {
  if (outOfGame) return;  // After a skipped bonus, chips go on bursting behind the popups.
  score = value;
  CPanelGameUI::Instance()->SetTargetScore(score);
}

void GameMain::SetMoveCount(int value) {
  moveCount = std::max(0, value);
  CPanelGameUI::Instance()->SetMoveCount(moveCount);
}

// A destroyed game also ends the wait, so the predicate never calls a gate on a dead object.
Routine GameMain::WaitFor(Gate gate, double seconds) {
  co_await Utils::WaitFor([game = Ref(this), gate] { return !game || (*game.*gate)(); }, seconds);
}

// The exchange returns the old flag: the first call in a frame finds false and plays, later ones
// find true.
void GameMain::PlaySoundBlockRemove() {
  if (!std::exchange(soundBlockCrushCap, true)) SoundSFX::PlayCap(SFXIndex::BlockRemove);
}

void GameMain::PlaySoundBlockDrop() {
  if (!std::exchange(soundBlockDropCap, true)) SoundSFX::PlayCap(SFXIndex::BlockDrop);
}

Routine GameMain::ShowChangeTurnUI(bool newTurnPlayer) {
  if (newTurnPlayer) co_await Seconds(kChangeTurnSeconds);
}

bool GameMain::IsTestPlay() { return SceneControlManager::Instance()->OldSceneType == SceneType::MapTool; }

}  // namespace trellway
