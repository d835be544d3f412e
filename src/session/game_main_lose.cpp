// Every end of a play but the win: the loss with its help and its continue, the quit and the retry.
#include "board/board_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "level/map_data.h"
#include "platform/preferences.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {

namespace {

constexpr int kStreakForAreaBombs = 3;
constexpr int kStreakForLineBombs = 6;
constexpr double kAfterHelpSeconds = 0.3;

bool IsPlayersCurrentLevel() { return MapData::main->gid == PlayerDataManager::Instance()->CurrentLevelNo; }

}  // namespace

void GameMain::ResultGameLose(GameFailResultReason reason) {
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  if (isGameResult) return;

  UIManager::Instance()->CancelBooster();
  SoundSFX::Play(SFXIndex::GameFailPopup);
  isPlaying = false;
  isGameResult = true;
  PlayerDataManager& player = *PlayerDataManager::Instance();
  if (IsPlayersCurrentLevel()) player.SetLevelStreakFailCount(player.lastLevelStreakFailCount + 1);
  StartRoutine(PopupFiveMoveMore(reason));
}

Routine GameMain::PopupFiveMoveMore(GameFailResultReason reason) {
  if (isRecvLevelFailBonus) co_return;
  isRecvLevelFailBonus = true;

  // The bombs land on the lost board, for the player who continues.
  const int streak = IsPlayersCurrentLevel() ? PlayerDataManager::Instance()->lastLevelStreakFailCount : 0;
  if (streak >= kStreakForAreaBombs) {
    co_await playWithBuffItems(BuffItem::SimpleBomb);
    co_await playWithBuffItems(BuffItem::SimpleBomb);
    if (streak >= kStreakForLineBombs) {
      co_await playWithBuffItems(BuffItem::HBomb);
      co_await playWithBuffItems(BuffItem::VBomb);
    }
    co_await Seconds(kAfterHelpSeconds);
  }

  failReason = reason;
  PopupManager::Instance()->Open(GetGameOverPoupupType(), {.actionCloseEvent = {this, [this] { PopupOpenLose(); }}});
  isRecvLevelFailBonus = false;
}

void GameMain::DoGameContinue() {
  PlayGameBGM();
  Continue();
}

void GameMain::Continue() {
  waitContinue = false;
  isPlaying = true;
  isGameResult = false;
}

void GameMain::PopupOpenLose() {
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  AppEventGameFail();
  DoGameResultProcess(false);
}

void GameMain::AppEventGameFail() {
  const int countFailStreak = Prefs().GetInt("CountFailStreak") + 1;
  Prefs().SetInt("CountFailStreak", countFailStreak);
  // WIRE(services): m_TempBox: firstSessionFailCheck = false when PlayerDataManager IsFirstSession; countFailStreak as
  // above, ++sessionGameFailCount, didClearLastPlayedLevel = false, didPlayerQuit = 0.
  // WIRE(services): SendAppEventLevelFail(gid, StarPoint, score, moveCount, countOfEachTargetCount),
  // MISCUnMatchedMove(Other, gid), CreateSpecialBlock(gid, false), ShuffleOccurred(gid, false, shuffleOccurredCount);
  // then, unless m_TempBox.IsFirstLevelFail, SendAppEventFirstTimeLevelFailed(gid).
}

void GameMain::ProcessGameLose() { OpenFailPopup(); }

void GameMain::OpenFailPopup() {
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
  // WIRE(shop): ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Fail, false).
}

void GameMain::OnEventLosePopupClose() { LeaveBoard(false); }

void GameMain::OnPressButtonExit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager::Instance()->Open(PopupType::PopupGameQuit, {.actionEvent = {this, [this] { OnEventExitYes(); }}});
}

void GameMain::OnEventExitYes() {
  BoardManager::main->RemoveTutorialOutlineEffect();
  // WIRE(services): m_TempBox.didPlayerQuit = -1.
  ProcessGameQuit(false);
}

void GameMain::OnEventGameRetry() {
  // WIRE(services): m_TempBox.didPlayerQuit = 1.
  ProcessGameQuit(true);
}

void GameMain::ProcessGameQuit(bool IsExitRetry) {
  PopupManager::Instance()->CloseAllPopup();
  ForceQuitProgress(IsExitRetry);
}

void GameMain::ForceQuitProgress(bool IsExitRetry) {
  isPlaying = false;
  isGameResult = true;
  PopupManager::Instance()->CloseAllPopup();
  SecondScheduler().StopAll();
  StopAllRoutines();
  BoardManager::main->RemoveBoard();
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }

  CompleteGameStart();
  // WIRE(services): m_TempBox: didClearLastPlayedLevel = false, ++sessionGameFailCount; then the same four events as
  // AppEventGameFail (not FirstTimeLevelFailed), with UserManualQuitButton for Other.

  if (!IsExitRetry) {
    GotoGameToLobby(false);
    // WIRE(shop): ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Exit, false).
    return;
  }

  // WIRE(services): unless IsGettingItem, SendAppEventLevelResetWithoutUsingMove(gid).
  CompleteGameStart();
  SceneControlManager::Instance()->ReloadGameScene();
  const bool forcesAd = ++*retryCount == ServerDataTable::Instance()->InterstitalGameClearCount;
  if (forcesAd) retryCount = 0;
  // WIRE(shop): ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Retry, forcesAd).
}

void GameMain::BackToMapTool() {
  SceneControlManager::Instance()->LoadScene(SceneType::MapTool);
  // WIRE(editor): MapToolManager EndTestGamePlay().
}

}  // namespace trellway
