// A won level: the end bonus, the stored result and the popups that lead on to the next level.
#include <algorithm>
#include <array>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "chips/pools/spawn_string_effect.h"
#include "data/events/calendars.h"
#include "data/local_data_string.h"
#include "data/localizing_string_manager.h"
#include "data/net/net_requests.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/events/lobby_controllers.h"
#include "meta/lobby/lobby_manager.h"
#include "platform/preferences.h"
#include "platform/services/device.h"
#include "services/analytics/app_event_manager.h"
#include "services/analytics/app_event_parameters.h"
#include "services/global_setting.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_orientation_portrait.h"
#include "session/popups/popup_game_clear_new.h"
#include "session/popups/popup_game_start.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {

namespace {

// Plays out a won level, stores it and leads on to the next one. ResultGameWin starts the end
// bonus, whose passes spend the moves left; EndBonus then opens the result, where PopupOpenWin
// reports and stores the win before any popup is shown. The clear popup leads to the next level or
// to the lobby. isBonusTime ties this together: the passes run only while it is true, and both
// ways to end the bonus, playing it out or skipping it, test it first, so the result opens once.
constexpr std::array createPowerupOrder = {Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};
constexpr std::array kSpecials = {ChipType::SimpleBomb, ChipType::RainbowBomb, ChipType::HBomb, ChipType::VBomb,
                                  ChipType::CandyChip};
constexpr double kConvertSeconds = 0.16;
constexpr double kFirstSetOffSeconds = 0.1;
constexpr double kPassSeconds = 0.4;
constexpr int kSkipPointsPerMove = 10000;
constexpr int kLastLevelBeforeRating = 30;
constexpr std::string_view kRatingKey = "Rating";

// The cells that the bonus can work on.
struct BonusCells {
  std::vector<Ref<Slot>> ordinary;
  std::vector<Ref<Slot>> special;
};

BonusCells FindBonusCells() {
  BonusCells cells;
  for (Slot* slot : BoardManager::main->Cells()) {
    const Chip* chip = slot->GetChip();
    // A chip that is already going or cannot be crushed is left out, and one that is neither
    // ordinary nor in kSpecials lands in neither list, so it does not keep the bonus running.
    if (!chip || chip->destroing || !slot->canBeCrush) continue;
    if (chip->chipType == ChipType::SimpleChip) cells.ordinary.emplace_back(slot);
    if (std::ranges::count(kSpecials, chip->chipType) > 0) cells.special.emplace_back(slot);
  }
  return cells;
}

bool BoardHasChips() {
  return std::ranges::any_of(BoardManager::main->Cells(), [](const Slot* slot) { return slot->GetChip() != nullptr; });
}

// False when there is no special in the cell any more.
bool SetOff(const Slot* slot) {
  Chip* chip = slot ? slot->GetChip() : nullptr;
  // The cells were listed earlier, and a blast set off since then may have taken the special or
  // let an ordinary chip fall into its place.
  if (!chip || chip->chipType == ChipType::SimpleChip || chip->destroing) return false;
  chip->DestroyChip();
  return true;
}

// The popup with which this win is rewarded before its result is shown, if any.
PopupType TakeRewardPopup() {
  PlayerDataManager& player = *PlayerDataManager::Instance();
  // One call gives one reward. If both flags are set, the bonus level comes first and the season
  // flag stays set for a later call.
  if (std::exchange(player.isBonusLevelClear, false)) return PopupType::PopupBonusLevelClearReward;
  if (std::exchange(player.isSeansonSpinEventLevelClear, false)) return SeasonSpinEventData::GetCurrentEventPopupType();
  return PopupType::PopupNone;
}

void AskForRating(GameMain* game) {
  // Stored before the question is shown, so the player is asked once, whatever the answer.
  Prefs().SetInt(kRatingKey, 1);
  // Serves closing and declining, and is called by rate as well, so every answer leads on to the
  // next level's popup.
  const Owned<> goOn{game, [game] { game->OpenPopupGameResult(); }};
  const Owned<> rate{game, [goOn] {
                       goOn();
                       Device().OpenUrl(UIManager::StoreURL());
                     }};
  PopupManager::Instance()->OpenCommonPopup(
      PopupType::PopupCommonYesNo, LocalizingStringManager::GetLangValue("POPUP_RATING_TITLE"),
      LocalizingStringManager::GetLangValue("POPUP_RATING_DESC"),
      {.actionCloseEvent = goOn, .actionEvent = rate, .actionNegativeEvent = goOn});
}

}  // namespace

void GameMain::ResultGameWin() {
  CPanelGameUI* hud = CPanelGameUI::Instance();
  hud->SetActiveButtonAdBooster(false);
  if (IsTestPlay()) {
    BackToMapTool();
    return;
  }
  // The session loop and others may report a win more than once; past this point everything
  // happens one time per level.
  if (isGameResult) return;

  const int gid = MapData::main->gid;
  NetRequestLevelClearRateLog::RequestLevelClear(gid);
  UIManager::Instance()->CancelBooster();
  Sound().StopMusic();
  isPlaying = false;
  // Also keeps a jingle still playing from starting the game music, and a settling turn from
  // making its dynamic step.
  isGameResult = true;
  hud->HideUITween();
  PlayerDataManager& player = *PlayerDataManager::Instance();
  // Clearing an older level again leaves the streak alone: with current level 40, a win on level
  // 12 does not reset the count that can bring the rainbow at the start.
  if (gid == player.CurrentLevelNo) player.SetLevelStreakFailCount(0);
  DoStartSweetFestival();
}

void GameMain::DoStartSweetFestival() {
  SoundSFX::Play(SFXIndex::SweetFestivalFireworks);
  StartRoutine(ProcessSweetFestival());
}

Routine GameMain::ProcessSweetFestival() {
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  isBonusTime = true;
  PopupManager::Instance()->CloseAllPopup();
  // Kept because the passes count moveCount down to zero, while the skip reward and the analytics
  // need the number the player had left.
  remainMoveCount = moveCount;

  if (BoardHasChips()) {
    SoundSource loopSound;
    // With no moves and no specials there is nothing to celebrate, so text and loop sound are left
    // out and loopSound stays empty for the test below.
    if (moveCount > 0 || !FindBonusCells().special.empty()) {
      co_await ShowTextEffect(SpawnStringEffectType::TextEffectSweetParty);
      loopSound = SoundSFX::Play(SFXIndex::SweetFestivalLoop, {.loop = true});
    }
    // One more colour makes for fewer chance matches, so the bonus comes to an end.
    BoardManager::main->boardData->AddChipTypeInRandomList(BoardManager::main->dicGeneratorSpecialDrop);

    co_await RunBonusPasses();

    if (loopSound) {
      loopSound.Stop();
      SoundSFX::Play(MapData::IsHardLevel(MapData::main->gid) ? SFXIndex::HardLevelEnd : SFXIndex::SweetFestivalEnd);
    }
    while (!CanIWait()) co_await NextFrame();
    co_await Seconds(kPassSeconds);
  }
  // A skip during the passes has already run EndBonus; without this test the win would be stored
  // and shown twice.
  if (isBonusTime) EndBonus();
}

// Turns the moves left into bombs and sets off every special, until neither is left. A skip can come at any wait.
Routine GameMain::RunBonusPasses() {
  // Stands outside the loop so that the order of bombs carries on from pass to pass: the fifth
  // bomb has index 4, and 4 % 3 is 1, a ColorVBomb.
  std::size_t createIndex = 0;
  for (int stepCount = 0; isBonusTime; ++stepCount) {
    while (!CanIWait()) co_await NextFrame();
    // Collected anew in each pass, since the blasts of the last one have moved and replaced chips.
    auto [target, listDestroyTarget] = FindBonusCells();
    Utils::Shuffle(target);

    for (const Ref<Slot>& slot : target) {
      // With 5 moves and 3 ordinary cells, this pass makes 3 bombs and leaves 2 moves to the next
      // one. The flag is tested for each cell because a skip can come during the wait below.
      if (!isBonusTime || moveCount == 0) break;
      SetMoveCount(moveCount - 1);
      AddScore(ScoreManager::GetScoreUnit(ScoreType::RemainMove));
      SoundSFX::PlayCap(SFXIndex::Fusion);
      BoardManager::main->AddPowerup(slot->x, slot->y, createPowerupOrder[createIndex++ % createPowerupOrder.size()]);
      // A new bomb joins the specials found before, so it goes off in this same pass.
      listDestroyTarget.push_back(slot);
      co_await Seconds(kConvertSeconds);
    }

    for (const Ref<Slot>& slot : listDestroyTarget) {
      // The specials of the first pass go off one by one, those of later passes all at once. The
      // flag comes first, so nothing is set off after a skip.
      if (isBonusTime && SetOff(slot) && stepCount == 0) co_await Seconds(kFirstSetOffSeconds);
    }
    // With moves left but no candy to turn, or a special that cannot go off, the passes go on until the player
    // taps to skip, as the screen asks.
    if (listDestroyTarget.empty() && moveCount == 0) co_return;
    // Also gives control back to the game in a pass that found nothing to do, which would
    // otherwise spin without end.
    co_await Seconds(kPassSeconds);
  }
}

void GameMain::SkipGameEndBonus() {
  if (!isBonusTime) return;
  Sound().StopMusic();
  Sound().StopEffects();
  // Pays for the moves there were when the bonus began: 7 moves give 70000 points.
  AddScore(remainMoveCount * kSkipPointsPerMove);
  CPanelGameUI::Instance()->varPortrait->TextScore->Owner()->Parent()->SetActive(false);
  EndBonus();
}

void GameMain::EndBonus() {
  // Cleared before anything else, so that the waiting passes stop at their next test and a second
  // skip does nothing.
  isBonusTime = false;
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  CPanelGameUI* hud = CPanelGameUI::Instance();
  hud->ObjTouchToSkipEndBonusTime->SetActive(false);
  hud->varPortrait->UpdateStarPoint(score);  // The stars follow the shown score, which may still be counting up.
  PopupOpenWin();
}

void GameMain::PopupOpenWin() {
  if (IsTestPlay()) return;
  const int gid = MapData::main->gid;
  // A win is worth at least one star, even when StarPoint is still 0.
  const int stars = std::max(1, StarPoint);
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.didClearLastPlayedLevel = 1;
  ++box.sessionGameClearCount;

  // Before the win is stored, after which it would no longer count as a first clear.
  auto* analytics = AppEventManager::Instance();
  analytics->SendAppEventLevelClear(gid, stars, score, remainMoveCount);
  analytics->SendAppEventLevelClearScore(gid, stars, score, remainMoveCount);
  analytics->SendAppEventCreateSpecialBlock(gid, true);
  analytics->SendAppEventMISCUnMatchedMove(GameFailResultReason::Clear, gid);
  analytics->SendAppEventShuffleOccurred(gid, true, shuffleOccurredCount);
  box.SetCountFailStreak(0);
  Prefs().SetInt(LocalDataString::GetString(StringIndex::IsDecreasingLife), 0);

  PlayerDataManager::Instance()->UpdateLevelScore(gid, score, stars);
  DoGameResultProcess(true);
}

void GameMain::DoGameResultProcess(bool isSuccess) {
  outOfGame = true;
  if (IsTestPlay()) return;
  if (isSuccess) {
    OpenClearPopup();
  } else {
    ProcessGameLose();
  }
}

void GameMain::OpenClearPopup() {
  ++AdNetworkManager::Instance()->GameClearedCountForAD;
  // The flag behind the reward is used up here even if its popup does not open; the result is then
  // shown directly.
  const PopupType reward = TakeRewardPopup();
  // A reward popup goes on to the result by itself when it closes.
  if (reward == PopupType::PopupNone || !PopupManager::Instance()->Open(reward)) OnEventCloseBonusLevelClearReward();
}

// Reached either directly or when a reward popup closes, so it must not rely on a reward having
// been shown.
void GameMain::OnEventCloseBonusLevelClearReward() {
  AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::GameStart_Automatic_Popup;
  PopupGameClearNew::accessedBy = AdAccessedBy::GameStart_Automatic_Popup;
  const PopupOptions options{.actionCloseEvent = {this, [this] { OnEventWinPopupClose(); }},
                             .actionEvent = {this, [this] { OnEventWinPopupNext(); }}};
  PopupManager::Instance()
      ->Open<PopupGameClearNew>(PopupType::PopupGameClearNew, options)
      ->SetPopupLevelSuccess(score, MapData::main->gid, std::max(1, StarPoint));
}

void GameMain::OnEventWinPopupNext() {
  const int gid = MapData::main->gid;
  if (IsTestPlay()) {
    BackToMapTool();
  } else if (gid >= ServerDataTable::GetLimitLevel()) {
    SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
  } else if (gid > kLastLevelBeforeRating && Prefs().GetInt(kRatingKey) == 0) {
    // Asked from level 31 on. The return keeps the ad below from covering the question, and the
    // answer opens the next level's popup.
    AskForRating(this);
    return;
  } else {
    OpenPopupGameResult();
  }
  AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AdAccessedBy::Level_Clear_Click_Next_Button);
}

void GameMain::OpenPopupGameResult() {
  // The next level is gid + 1; OnEventWinPopupNext has already sent a player at the limit level to
  // the lobby. Closing the popup leaves the board as a win.
  ControllerFirstLobby::Refresh();
  ControllerLobbyAlertPoup::Refresh();
  PopupManager::Instance()->Add(PopupType::PopupGameStart,
                                {.actionCloseEvent = {this, [this] { OnEventWinPopupClose(); }},
                                 .data = std::make_shared<PopupDataGameStart>(MapData::main->gid + 1)});
}

void GameMain::OnEventWinPopupClose() { LeaveBoard(true); }

void GameMain::OnEventBonusLevelClearPopupOK() { GotoGameToLobby(true); }

void GameMain::LeaveBoard(bool isWin) {
  BoardManager::main->RemoveBoard();
  if (IsTestPlay()) {
    BackToMapTool();
  } else {
    GotoGameToLobby(isWin);
  }
}

void GameMain::GotoGameToLobby(bool isWin) {
  // Set before the scene is loaded, so that the lobby finds the outcome when it starts.
  LobbyManager::afterFailed = !isWin;
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
  AppEventManager::Instance()->SendAppEventTimeSpent(SceneType::Game, MapData::main->gid);
}

}  // namespace trellway
