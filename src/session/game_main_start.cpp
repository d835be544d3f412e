// From the built board to the player's first move.
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/simple_chip.h"
#include "data/net/net_requests.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/engine.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "services/analytics/app_event_manager.h"
#include "services/global_setting.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/popups/popup_game_message_start.h"
#include "session/popups/popup_lite_tutorial.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {

namespace {

// Takes a loaded level to the point where the player can make a first move. StartProto builds the
// board, starts the session's routines and opens the start message; closing that message, or test
// play directly, leads to ProcessAfterOnMessageStartCompleted. From there firstDyanmicBoard lets
// the board settle and hands out the helps one after another. It shares isTurnResultEnd with the
// session loop and the milk: while that is false, the loop calls no loss and a connected board is
// not exchanged.
constexpr double kZoomFromScale = 0.7;
constexpr double kZoomDelay = 0.1;
constexpr double kZoomSeconds = 0.8;
constexpr double kMilkHoldSeconds = 1;
constexpr double kBuffSparkleSeconds = 2;
constexpr double kBuffPauseSeconds = 1;
constexpr int kGiftMoves = 3;
constexpr int kStreakForRainbow = 10;
constexpr int kFirstLevelWithStartAd = 300;

// The music starts when the jingle has played out.
struct GoalJingle {
  GoalTarget target;
  SFXIndex sound;
  double seconds;
};

constexpr GoalJingle kGoalJingles[] = {
    {GoalTarget::Score, SFXIndex::GameStartGoalTargetNormal, 3.6},
    {GoalTarget::BringDown, SFXIndex::GameStartGoalTargetBringDown, 3.6},
    {GoalTarget::Trellway, SFXIndex::GameStartGoalTargetTrellway, 3.6},
    {GoalTarget::RescueVS, SFXIndex::GameStartGoalTargetVS, 4.366},
    {GoalTarget::RescueGingerMan, SFXIndex::GameStartGoalTargetGingerman, 4.366},
    {GoalTarget::Jelly, SFXIndex::GameStartGoalTargetJelly, 2.7},
    {GoalTarget::Digging, SFXIndex::GameStartGoalTargetDigging, 2.7},
};

// Returns how long it lasts.
double PlayGoalJingle(GoalTarget target) {
  const GoalJingle* jingle = std::ranges::find(kGoalJingles, target, &GoalJingle::target);
  // A target without an entry is silent and gives 0, so the music has no jingle to wait for.
  if (jingle == std::end(kGoalJingles)) return 0;
  SoundSFX::Play(jingle->sound);
  return jingle->seconds;
}

Tween ZoomIn(Object* board) {
  // The scale is read before the board shrinks, or the tween would end at 0.7. The board must
  // therefore stand at its full scale when this is called; the zoom is over about 0.9 seconds
  // later.
  const Vec2 fullScale = board->LocalScale();
  board->SetLocalScale(kZoomFromScale);
  return Tween::Scale(board, fullScale, kZoomSeconds).SetDelay(kZoomDelay);
}

void ShowStartInterstitial() {
  const PlayerDataManager& player = *PlayerDataManager::Instance();
  // Level 299 shows no ad, level 300 can. The flag is cleared before the ad is asked for, so one
  // setting of it gives one ad at most.
  if (player.CurrentLevelNo < kFirstLevelWithStartAd || player.IsPayUser() || !GameMain::showForceAD) return;
  GameMain::showForceAD = false;
  AdNetworkManager::Instance()->ShowInterstitalAd();
  AppEventManager::Instance()->SendAppEventShowIntetstitialAD(AdAccessedBy::First_Session_Game_Start);
}

// Each entry becomes one call of playWithBuffItems, so the two SimpleBomb entries are two bombs,
// each with its own draw of a cell.
std::vector<BuffItem> HelpsOf(BoosterType preBooster) {
  switch (preBooster) {
    case BoosterType::PrePlusMove:
      return {BuffItem::Moves};
    case BoosterType::PreHBomb:
      return {BuffItem::HBomb, BuffItem::VBomb};
    case BoosterType::PreSimpleBomb:
      return {BuffItem::SimpleBomb, BuffItem::SimpleBomb};
    default:
      return {};
  }
}

std::optional<Powerup> PowerupOf(BuffItem buff) {
  switch (buff) {
    case BuffItem::CandyChip:
      return Powerup::CandyChip;
    case BuffItem::HBomb:
      return Powerup::ColorHBomb;
    case BuffItem::VBomb:
      return Powerup::ColorVBomb;
    case BuffItem::SimpleBomb:
      return Powerup::SimpleBomb;
    case BuffItem::RainbowBomb:
      return Powerup::RainbowBomb;
    case BuffItem::Moves:
      break;
  }
  return std::nullopt;
}

bool HasOrdinaryChip() {
  // The cast gives null for an empty cell as well as for a chip of another kind, so neither
  // counts.
  return std::ranges::any_of(BoardManager::main->Cells(),
                             [](const Slot* slot) { return dynamic_cast<const SimpleChip*>(slot->GetChip()); });
}

// The last ordinary chip of the board is drawn only when it is the only one, or the only one that no block holds.
// Null when every ordinary chip is held by a block.
Slot* DrawFreeOrdinaryCell() {
  std::vector<Slot*> ordinary;
  for (Slot* slot : BoardManager::main->Cells()) {
    if (dynamic_cast<SimpleChip*>(slot->GetChip())) ordinary.push_back(slot);
  }
  // A block alone does not rule a cell out; only a block type that includes the chip does.
  const auto isFree = [](const Slot* slot) {
    return !slot->block || !MapData::IsBlockTypeIncludingChip(slot->block->blockType);
  };
  std::vector<Slot*> free;
  // With five ordinary chips the first four are looked at, with one chip that one. The size test
  // also keeps an empty list from stepping back before its beginning.
  std::ranges::copy_if(ordinary.begin(), ordinary.end() - (ordinary.size() > 1 ? 1 : 0), std::back_inserter(free),
                       isFree);
  // With two chips of which the first is held by a block, nothing has been found so far and the
  // last chip is taken after all.
  if (free.empty() && !ordinary.empty() && isFree(ordinary.back())) free.push_back(ordinary.back());
  return free.empty() ? nullptr : free[Random::Range(0, static_cast<int>(free.size()))];
}

}  // namespace

void GameMain::StartProto_2(int level) {
  // A level that fails to load throws before StartProto, which reads MapData::main throughout, so
  // no session is begun on it.
  if (const auto error = MapData::TryLoadMain(level)) throw LevelFormatError(*error);
  StartProto();
}

void GameMain::StartProto() {
  MapData& level = *MapData::main;
  level.currentBoardDataIndex = 0;
  level.currentLineDataIndex = 0;
  isRecvLevelFailBonus = false;
  AppEventManager::m_TempBox->InitGamePlay();

  BoardManager::main->StartBoard();
  // StartSession stops the running routines before it starts its own, so the music delay below has
  // to be started after it.
  StartSession(level.target);

  CPanelGameUI* hud = CPanelGameUI::Instance();
  hud->Reset(0, level.moveCount, level.scorePoint, level.collectBlocks, level.gid);
  if (IsTestPlay()) {
    ProcessAfterOnMessageStartCompleted();
  } else {
    // The close event is what carries the start forward: until the message closes, neither the
    // opening of the board nor the helps begin.
    PopupManager::Instance()->Open(PopupType::PopupGameMessageStart,
                                   {.actionCloseEvent = {this, [this] { OnMessageStartCompleted(); }}});
  }
  hud->ShowUITween();

  Sound().StopMusic();
  StartRoutine(SoundConnectDelay(PlayGoalJingle(level.target)));
  AppEventManager::Instance()->SendAppEventTimeSpent(SceneType::Lobby, level.gid);

  doingStartCameraTween = true;
  ZoomIn(BoardManager::main->slotGroup).OnComplete(this, [this] { doingStartCameraTween = false; });

  ShowStartInterstitial();
}

void GameMain::OnMessageStartCompleted() {
  AdNetworkManager::Instance()->HideBanner();
  CPanelGameUI::Instance()->UpdateTextBoosterCount();
  ProcessAfterOnMessageStartCompleted();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  const GoalTarget target = MapData::main->target;
  if (target == GoalTarget::Jelly) BoardManager::main->GenerateJellyFirst();

  // The milk waits a moment, so that the player sees it start.
  const bool holdsMilk = target == GoalTarget::Trellway;
  // CheckTrellway turns down every cell and GamePlaySession waits while isPlaying is false, so
  // this one flag holds back both the milk and the session loop.
  if (holdsMilk) isPlaying = false;
  StartRoutine(firstDyanmicBoard(holdsMilk ? kMilkHoldSeconds : 0));

  if (const int tutorial = ServerDataTable::Instance()->GetTutorialIndex(MapData::main->gid); tutorial != -1) {
    PopupManager::Instance()->Open<PopupLiteTutorial>(PopupType::PopupLiteTutorial)->SetData(tutorial);
  }

  // Read and cleared in one step, so that a second run through this method, as from SkipTutorial,
  // does not throw the gift again.
  if (std::exchange(*rewardMove3ByADStart, false)) {
    CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, kGiftMoves);
  }
}

void GameMain::SkipTutorial() {
  isPlaying = true;
  ProcessAfterOnMessageStartCompleted();
}

Routine GameMain::SoundConnectDelay(double delay) {
  co_await Seconds(delay);
  // The level can be over before a jingle of up to 4.366 seconds has played out, and the game
  // music must not start over its result.
  if (!isGameResult) PlayGameBGM();
}

void GameMain::PlayGameBGM() { Sound().PlayConnection("BGM"); }

Routine GameMain::firstDyanmicBoard(double delayTime) {
  isFirstBoardSetting = true;
  isTurnResultEnd = false;  // The first move waits until the opening is over.
  co_await NextFrame();
  co_await waitDynamicBoard(true, delayTime);

  if (PopupGameMessageStart::GetMoveCountByAD) co_await playWithBuffItems(BuffItem::Moves, kGiftMoves);
  co_await UsePreBoosters();
  // Only a streak of exactly 10 brings the rainbow; 9 and 11 bring nothing.
  if (PlayerDataManager::Instance()->lastLevelStreakFailCount == kStreakForRainbow) {
    co_await playWithBuffItems(BuffItem::RainbowBomb);
  }

  // Comes after the last help, because from here on the session loop may judge the moves and a
  // connected milk board may change.
  isTurnResultEnd = true;
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  isFirstBoardSetting = false;
}

Routine GameMain::UsePreBoosters() {
  const Ref<PlayerDataManager> player = PlayerDataManager::Instance();
  for (std::size_t slot = 0; slot < player->runPreBooster.size(); ++slot) {
    if (!player->runPreBooster[slot]) continue;
    // runPreBooster and enablePreBoosterIndexes run in parallel: the same slot number must mean
    // the same booster in both.
    const BoosterType kind = PlayerDataManager::enablePreBoosterIndexes[slot];
    for (const BuffItem help : HelpsOf(kind)) co_await playWithBuffItems(help, kGiftMoves);

    AppEventManager::Instance()->SendAppEventPreBoosterUsed(MapData::main->gid, static_cast<int>(slot));
    // Spent only after its helps have played, so a routine stopped earlier leaves the booster
    // counted and selected. A count of 3 becomes 2, and 0 stays 0 instead of going negative.
    player->BoosterCount[kind] = std::max(0, player->BoosterCount[kind] - 1);
    player->runPreBooster[slot] = false;
    player->SaveBoosterData();
  }
}

Routine GameMain::playWithBuffItems(BuffItem buffID, int moves) {
  co_await WaitFor(&GameMain::CanIWait);
  // A board with no ordinary chip takes no help at all, not even the moves.
  if (!HasOrdinaryChip()) co_return;
  if (buffID == BuffItem::Moves) {
    CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves);
    co_return;
  }

  const std::optional<Powerup> powerup = PowerupOf(buffID);
  // Drawn after the wait above and anew on each call, since falling chips and earlier helps change
  // which cells qualify.
  const Slot* slot = DrawFreeOrdinaryCell();
  if (!powerup || !slot) co_return;

  BoardManager::main->AddPowerup(slot->x, slot->y, *powerup);
  SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
  // The sparkle lives for 2 seconds but the routine goes on after 1, so it may still show when the
  // next help begins.
  Destroy(ContentAssistant::main->GetItem("Eff_DB_booster", slot->Position()), kBuffSparkleSeconds);
  co_await Seconds(kBuffPauseSeconds);
}

void GameMain::CompleteGameStart() {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  ++box.sessionGamePlayCount;
  // The figures sent are the box's prev values about earlier plays, not the session count raised
  // just above.
  AppEventManager::Instance()->SendAppEventLevelStart(MapData::main->gid, box.prevGamePlayCount, box.prevGameClearCount,
                                                      box.prevGameFailCount, box.prevGameStar, box.prevGameBestScore,
                                                      /*partyTimeOn=*/0);
  NetRequestLevelClearRateLog::RequestLevelStart(MapData::main->gid);
}

}  // namespace trellway
