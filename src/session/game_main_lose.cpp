// Every end of a play but the win: the loss with its help and its continue, the quit and the retry.
#include "board/manager/board_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "platform/preferences.h"
#include "services/analytics/app_event_manager.h"
#include "services/analytics/app_event_parameters.h"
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

// Keeps the losing streak, and the help it brings, to the level the player has reached; replaying
// another level neither raises nor uses it.
bool IsPlayersCurrentLevel() { return MapData::main->gid == PlayerDataManager::Instance()->CurrentLevelNo; }

// Shared by the loss and the quit. It reads the play's counters as they stand, so call it before
// they are reset for another play.
void ReportUnclearedLevel(const GameMain& game, GameFailResultReason reason) {
  AppEventManager::m_TempBox->didClearLastPlayedLevel = 0;
  ++AppEventManager::m_TempBox->sessionGameFailCount;

  const int gid = MapData::main->gid;
  auto* analytics = AppEventManager::Instance();
  analytics->SendAppEventLevelFail(gid, game.StarPoint, game.Score(), game.MoveCount(), game.countOfEachTargetCount);
  analytics->SendAppEventMISCUnMatchedMove(reason, gid);
  analytics->SendAppEventCreateSpecialBlock(gid, false);
  analytics->SendAppEventShuffleOccurred(gid, false, game.shuffleOccurredCount);
}

// A question asked during the last move is moot once the move has lost, and would be left under the offer to
// continue. Any other popup stays: the start message still has its own work to do when it closes.
void CloseQuitQuestion() {
  PopupManager& popups = *PopupManager::Instance();
  for (Popup* popup : popups.OpenPopups()) {
    if (popup->m_PopupType == PopupType::PopupGameQuit) popups.Close(popup);
  }
}

}  // namespace

// Settles a loss once: isGameResult turns away a second call, so the streak cannot rise twice for
// one loss. A play from the editor leaves before any of this and touches no player data.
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
  CloseQuitQuestion();
  PlayerDataManager& player = *PlayerDataManager::Instance();
  // The streak must be raised before PopupFiveMoveMore starts, because that reads it back: the
  // third loss in a row already counts as three and brings the first help.
  if (IsPlayersCurrentLevel()) player.SetLevelStreakFailCount(player.lastLevelStreakFailCount + 1);
  StartRoutine(PopupFiveMoveMore(reason));
}

Routine GameMain::PopupFiveMoveMore(GameFailResultReason reason) {
  // Guards the time spent waiting for the bombs, when a second call would hand them out again. The
  // flag is cleared once the popup is open.
  if (isRecvLevelFailBonus) co_return;
  isRecvLevelFailBonus = true;

  // The bombs land on the lost board, for the player who continues.
  const int streak = IsPlayersCurrentLevel() ? PlayerDataManager::Instance()->lastLevelStreakFailCount : 0;
  // A streak below 3 brings nothing, 3 to 5 brings two SimpleBomb, and 6 or more adds an HBomb and
  // a VBomb. The awaits place them one after another.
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
  // Closing the offer is what makes the loss final, through PopupOpenLose.
  PopupManager::Instance()->Open(GetGameOverPoupupType(), {.actionCloseEvent = {this, [this] { PopupOpenLose(); }}});
  isRecvLevelFailBonus = false;
}

void GameMain::DoGameContinue() {
  PlayGameBGM();
  Continue();
}

// Undoes the two flags that ResultGameLose set. It adds no moves, and MayPlayerAct stays false
// while the count is zero, so the moves have to come from elsewhere.
void GameMain::Continue() {
  waitContinue = false;
  isPlaying = true;
  isGameResult = false;
}

// The loss is reported before the result process begins, so the report carries the score and moves
// the play ended with.
void GameMain::PopupOpenLose() {
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  AppEventGameFail();
  DoGameResultProcess(false);
}

void GameMain::AppEventGameFail() {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  if (PlayerDataManager::Instance()->IsFirstSession) box.firstSessionFailCheck = false;
  box.SetCountFailStreak(box.countFailStreak + 1);
  // Three values are in use: 0 for a loss, -1 for leaving through the quit question and 1 for a
  // retry.
  box.didPlayerQuit = 0;
  ReportUnclearedLevel(*this, GameFailResultReason::Other);
  if (!box.IsFirstLevelFail) AppEventManager::Instance()->SendAppEventFirstTimeLevelFailed(MapData::main->gid);
}

void GameMain::ProcessGameLose() { OpenFailPopup(); }

void GameMain::OpenFailPopup() {
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
  AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Fail);
}

void GameMain::OnEventLosePopupClose() { LeaveBoard(false); }

void GameMain::OnPressButtonExit() {
  if (IsSettlingResult()) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager::Instance()->Open(PopupType::PopupGameQuit, {.actionEvent = {this, [this] { OnEventExitYes(); }}});
}

void GameMain::OnEventExitYes() {
  BoardManager::main->RemoveTutorialOutlineEffect();
  AppEventManager::m_TempBox->didPlayerQuit = -1;
  ProcessGameQuit(false);
}

void GameMain::OnEventGameRetry() {
  AppEventManager::m_TempBox->didPlayerQuit = 1;
  ProcessGameQuit(true);
}

void GameMain::ProcessGameQuit(bool IsExitRetry) {
  PopupManager::Instance()->CloseAllPopup();
  ForceQuitProgress(IsExitRetry);
}

// Tears the play down at once. The flags close the gates first, then the scheduler and the
// routines stop, and only then does the board go, so that no routine of this object resumes on a
// board that has been removed.
void GameMain::ForceQuitProgress(bool IsExitRetry) {
  isPlaying = false;
  isGameResult = true;
  PopupManager::Instance()->CloseAllPopup();
  SecondScheduler().StopAll();
  StopAllRoutines();
  BoardManager::main->RemoveBoard();
  // The editor's play leaves here, before anything is reported and before an ad is asked for.
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }

  CompleteGameStart();
  ReportUnclearedLevel(*this, GameFailResultReason::UserManualQuitButton);

  if (!IsExitRetry) {
    GotoGameToLobby(false);
    AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Exit);
    return;
  }

  if (!IsGettingItem) AppEventManager::Instance()->SendAppEventLevelResetWithoutUsingMove(MapData::main->gid);
  CompleteGameStart();
  SceneControlManager::Instance()->ReloadGameScene();
  // With a server value of 3, the first two retries do not force an ad; the third does and starts
  // the count again. The count is static, so reloading the scene does not lose it.
  const bool forcesAd = ++*retryCount == ServerDataTable::Instance()->InterstitalGameClearCount;
  if (forcesAd) retryCount = 0;
  AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Retry, forcesAd);
}

void GameMain::BackToMapTool() { SceneControlManager::Instance()->LoadScene(SceneType::MapTool); }

}  // namespace trellway
