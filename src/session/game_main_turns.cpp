// The session loop, which decides between won, lost and the next move, and the two ends of a turn.
#include <algorithm>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "chips/idle/animation_controller.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/draw/camera.h"
#include "engine/time.h"
#include "level/map_data.h"
#include "obstacles/blocks/dig.h"
#include "services/analytics/app_event_manager.h"
#include "services/global_setting.h"
#include "session/busy_hold.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {

namespace {

// Drives a level move by move until it is won or lost. GamePlaySession waits for a quiet board,
// tests for a win, then for a lack of moves, and lets WaitForTurnBoundary shuffle before it starts
// over. TurnEnd and TurnEndAfterUsingBooster start routines that let the board settle and then
// raise isTurnResultEnd, without which the loop calls no loss. After a loss the loop stands still
// on waitContinue until AddExtraMoves releases it.
constexpr int kExtraMoves = 5;
constexpr int kAdBoosterOfferMoves = 3;
constexpr double kPartyTextSeconds = 2;
constexpr double kFinaleSeconds = 2.2;
constexpr double kFinaleCellsBelowCentre = 4;
constexpr double kFinaleDepth = 800;

// Jails, slime and ground that hides a find stay in their cells for a moment after the last hit.
bool IsAnyBlockBreaking() {
  return std::ranges::any_of(BoardManager::main->Cells(), [](const Slot* cell) {
    // The casts come first, so destroying is read only in a cell that has a block.
    return (cell->block.As<ChipCover>() || cell->block.As<Dig>()) && cell->block->destroying;
  });
}

void LaunchFinale() {
  const double y = BoardManager::main->slotGroup->Position().y - kFinaleCellsBelowCentre * BoardManager::slotoffset;
  const Vec3 position{Camera::Main()->Owner()->Position().x, y, kFinaleDepth};
  Destroy(ContentAssistant::main->GetItem("Eff_Finale", position), kFinaleSeconds);
}

}  // namespace

void GameMain::StartSession(GoalTarget sessionType) {
  // The solution finder runs on a scheduler of its own, so both have to be stopped; otherwise a
  // restart would leave two sets of loops working on one board.
  SecondScheduler().StopAll();
  StopAllRoutines();
  if (MapData::main->target != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;

  StartRoutine(GamePlaySession());
  if (sessionType == GoalTarget::Trellway) StartRoutine(TrellwayRoutine());
  StartRoutine(ShowingHintRoutine());
  SecondScheduler().Start(FindingSolutionsRoutine());

  SetBestMovesNull();
  AnimationController::Instance()->ProcessAnimation();
}

Routine GameMain::GamePlaySession() {
  // The goal counts must stand before the first IsGameSuccess, which takes counts of zero for a
  // finished level.
  SetUpGoals();
  ActiveNumberChocolate(1);

  while (true) {
    while (!isPlaying) co_await NextFrame();
    while (!CanIWait() || !completeBombCandyFactory) co_await NextFrame();

    // With every goal item thrown the level is as good as won, even with no move left.
    if (IsGameSuccess(true)) {
      while (!IsGameSuccess(false)) co_await NextFrame();
      ResultGameWin();
      co_return;
    }

    // The offer to continue shows what is left of the goals, so the last items land first.
    if (moveCount <= 0 && isTurnResultEnd && IsCompletedThrowCollectItem()) {
      // The first score mark decides the reason: with a mark of 5000, a score of 4999 is
      // ScoreNoStar, while 5000 means that only the goals were missed.
      const bool hasStar = score >= MapData::main->scorePoint[0];
      ResultGameLose(hasStar ? GameFailResultReason::MissionFailed : GameFailResultReason::ScoreNoStar);
      waitContinue = true;
      while (waitContinue) co_await NextFrame();
    }

    while (!CanINextTurn()) co_await NextFrame();
    if (!isGameResult) co_await WaitForTurnBoundary();
    co_await NextFrame();
  }
}

Routine GameMain::WaitForTurnBoundary() {
  co_await WaitFor(&GameMain::CanINextTurn);
  while (!CanMoveBoard()) co_await NextFrame();

  // A board that is finished needs no move, and must not be lost for want of one.
  const bool isFinished = IsGameSuccess(true) || isConnectedTrellway;
  // Allows one Shuffle call per event count. With eventCount 7 and shuffleOrder 6 it runs and
  // shuffleOrder becomes 7; later passes skip it until eventCount has grown.
  if (isPlaying && !isFinished && shuffleOrder < eventCount) {
    shuffleOrder = eventCount;
    co_await Shuffle(false);
  }
  // A shuffle sets chips moving again, so the board has to come to rest a second time.
  co_await WaitFor(&GameMain::CanINextTurn);
}

bool GameMain::IsGameSuccess(bool isPreValueCheck) {
  // The pre-value count runs ahead of the other while goal items are in flight. With one last item
  // thrown but not landed, the check with true succeeds and the one with false does not.
  const GoalCounts& open = isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount;
  reachedTheTarget = isCollectMode && std::ranges::all_of(open, [](int count) { return count <= 0; });
  return reachedTheTarget;
}

void GameMain::TurnStart() {
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  StartCombo();
  BoardManager& board = *BoardManager::main;
  for (auto& group : board.boardData->listMovingSlot) group.TurnStartGamePlay();
  for (auto& group : board.boardData->listRotationSlot) group.TurnStartGamePlay();
  board.RemoveTutorialOutlineEffect();
}

void GameMain::TurnEnd() {
  SetBestMovesNull();
  // Has to be false before the session loop runs again: after the last move moveCount is 0, and
  // the level would be lost while that move is still playing out.
  isTurnResultEnd = false;
  SetMoveCount(moveCount - 1);

  const int usedMoveCount = ++AppEventManager::m_TempBox->UsedMoveCount;
  // Both tests are for equality, so each acts on one move and not on those after it. Where the
  // third move also leaves kFewMoves, hiding the button wins.
  if (usedMoveCount == kAdBoosterOfferMoves) {
    CPanelGameUI::Instance()->SetActiveButtonAdBooster(false);
  } else if (moveCount == kFewMoves) {
    CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
  }
  StartRoutine(waitPlayResult());
}

Routine GameMain::waitPlayResult() {
  co_await NextFrame();
  // What a block frees as it goes still belongs to the last move.
  co_await Utils::WaitFor([this] { return CanIWait() && (moveCount > 0 || !IsAnyBlockBreaking()); }, kSettleSeconds);
  // A level that is decided, or a milk board about to be exchanged, gets no further dynamic step.
  if (!isGameResult && !isConnectedTrellway && !IsGameSuccess(true)) {
    co_await waitDynamicBoard(false, 0);
    if (!isGameResult && moveCount == kFewMoves) co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
  }
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  // Raised on every path, also when the step above was skipped, because the loss check and the
  // change of a connected board both wait for it.
  isTurnResultEnd = true;
}

void GameMain::TurnEndAfterUsingBooster() {
  SetBestMovesNull();
  BoardManager::main->RemoveTutorialOutlineEffect();
  StartRoutine(waitPlayResultAfterUsingBooster(false));
}

Routine GameMain::waitPlayResultAfterUsingBooster(bool firstMove) {
  if (!isGameResult && !isConnectedTrellway) {
    isTurnResultEnd = false;
    co_await NextFrame();
    co_await WaitFor(&GameMain::CanIWait);
    co_await waitDynamicBoardCommon(firstMove);
  }
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  isTurnResultEnd = true;
  EventCounter();
  // Using a booster takes nothing from moveCount, yet the combo and the moving and rotating slots
  // start a new turn as they do for a move.
  TurnStart();
}

Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
  if (!BoardManager::main->slotGroup) co_return;
  const bool isParty = effectTextType == SpawnStringEffectType::TextEffectSweetParty;

  SoundSFX::Play(SFXIndex::SlidePopupShow);
  SoundSFX::Play(SFXIndex::SlidePopupHide, {.delay = showTextEffectBaseDelayTime});
  if (isParty) SoundSFX::Play(SFXIndex::SweetFestivalStart);
  if (effectTextType == SpawnStringEffectType::TextEffectShuffle) SoundSFX::Play(SFXIndex::Shuffle);

  const Ref<Object> text = SpawnStringEffect::SpawnAt(effectTextType, Camera::Main()->Owner()->Position());
  BusyHold showing(&GameMain::animate, "text effect");
  co_await NextFrame();

  // The board is tested again because it may have been removed during the frame just waited.
  if (isParty && BoardManager::main->slotGroup) LaunchFinale();
  const double seconds = isParty ? kPartyTextSeconds : showTextEffectBaseDelayTime;
  ReturnToPool(text, seconds);
  co_await Seconds(seconds);

  if (isParty) CPanelGameUI::Instance()->ObjTouchToSkipEndBonusTime->SetActive(isBonusTime);
}

void GameMain::AddExtraMoves() {
  if (!isPlaying) return;
  IncreaseMoveCount(kExtraMoves);
  // The moves are added first, so the released loop finds moveCount above zero and plays on.
  waitContinue = false;
}

}  // namespace trellway
