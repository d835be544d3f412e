// The goal counters, and the flight of a goal item from the board to its icon.
#include <cmath>

#include "board/manager/board_manager.h"
#include "engine/motion/tween.h"
#include "level/map_data.h"
#include "services/analytics/app_event_manager.h"
#include "session/busy_hold.h"
#include "session/flight_object.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/popups/popup_type.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {

namespace {

// An item counts this long before its eased flight ends, when it already looks to have arrived.
constexpr double kPortraitLeadSeconds = 0.3;
constexpr double kLandscapeLeadSeconds = 0.2;
constexpr double kFadeSeconds = 0.1;
constexpr double kLandingScale = 0.5;
constexpr double kGingerManLandingScale = 0.1;
constexpr int kFewestItemsToList = 2;

// Landing fades the sprites out, so a pooled item must be repainted or it would be invisible on
// its next flight.
void PaintWhite(const Object* item) {
  for (auto* sprite : item->GetAllInChildren<SpriteRenderer>()) sprite->color = kWhite;
}

// Relies on the enum's order: the plain colours must stay at its start, with NormalPurple the last
// of them.
bool IsColour(CollectBlockType type) { return type <= CollectBlockType::NormalPurple; }

// Only the three bombs use the colour. A type with no flight object gives null, which
// ThrowCollectItem takes as an item that lands at once.
Object* SpawnMadeSpecial(CollectBlockType type, const Vec3& position, int colorId) {
  switch (type) {
    case CollectBlockType::MakeSimpleBomb:
    case CollectBlockType::MakeHBomb:
    case CollectBlockType::MakeVBomb:
      return SpawnFlightObject(OfColor(SpawnStringEffectType::CandyCollectTailRed, colorId), position);
    case CollectBlockType::MakeCandyChip:
      return SpawnFlightObject(SpawnStringEffectType::CollectMakeCandyBlock, position);
    case CollectBlockType::MakeRainbowChip:
      return SpawnFlightObject(SpawnStringEffectType::CollectMakeRainbowBlock, position);
    default:
      return nullptr;
  }
}

}  // namespace

// Fills both goal counters from the level. Entries with no count or no type are skipped, and
// isCollectMode is set only if at least one real goal remains.
void GameMain::SetUpGoals() {
  isCollectMode = false;
  targetBringDownCount = targetBringDownRemainCount;
  countOfEachTargetCount = {};

  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType type = goal.GetCollectBlockType();
    if (goal.count <= 0 || type == CollectBlockType::Null) continue;
    isCollectMode = true;
    countOfEachTargetCount[type] = goal.count;
    // Both kinds keep their total in the same pair of bring-down counters, besides their own entry
    // among the goals.
    if (type == CollectBlockType::OreoCracker || type == CollectBlockType::BringDown) {
      targetBringDownCount = targetBringDownRemainCount = goal.count;
    }
  }
  // The two counters start equal. The thrown one then runs ahead of the landed one by the number
  // of items still in the air.
  countOfEachTargetCountPreValue = countOfEachTargetCount;
  AppEventManager::m_TempBox->SetTotalCollectCount(countOfEachTargetCount);
}

// Stops at zero, so items beyond the goal cannot drive the count negative.
void GameMain::PrevThrowCollectItem(CollectBlockType collectBlockType) {
  int& toThrow = countOfEachTargetCountPreValue[collectBlockType];
  if (toThrow > 0) --toThrow;
  if (collectBlockType == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

void GameMain::DecreaseCollectCandy(const Vec3& startPos, int id) {
  if (id < 0 || id >= MapData::MaxBlockColor) return;
  const CollectBlockType type = OfColor(CollectBlockType::NormalRed, id);
  // Tests what is still to be thrown, not what is still to land: with three wanted and three
  // already flying, a fourth chip stays out of it.
  if (countOfEachTargetCountPreValue[type] <= 0) return;

  PrevThrowCollectItem(type);
  Object* item = SpawnFlightObject(OfColor(SpawnStringEffectType::CandyCollectTailBlockRed, id), startPos);
  ThrowCollectItem(item, type, 0, PoolManager::PoolGameEffect());
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, const Vec3& startPos, int id) {
  if (countOfEachTargetCountPreValue[collectBlockType] <= 0) return;

  PrevThrowCollectItem(collectBlockType);
  Object* item = SpawnMadeSpecial(collectBlockType, startPos, id);
  if (item) item->SetLocalScale(1);
  ThrowCollectItem(item, collectBlockType, 0, PoolManager::PoolGameEffect());
}

// The cube root keeps long flights from dragging: a distance of one slotoffset takes 0.5 seconds,
// eight take 1 second and 27 take 1.5.
double GameMain::CalculateThrowingTime(const Vec3& startPos, const Vec3& targetPos) {
  return throwFlyingTime * std::cbrt(glm::distance(startPos, targetPos) / BoardManager::slotoffset);
}

// Sends an item to its goal icon and leaves the counting to WaitCompleteThrowCollectItem. The
// caller must already have lowered the thrown count, since only the landed one is lowered from
// here.
void GameMain::ThrowCollectItem(Object* objThrowItem, CollectBlockType collectBlockType, double startDelay,
                                SpawnPool* pool) {
  const CollectBlockType type = collectBlockType;
  // TrellwayConnect passes even with a zero count, because DecreaseCollect has a HUD update of its
  // own for it.
  const bool isWanted = type == CollectBlockType::TrellwayConnect || countOfEachTargetCount[type] != 0;
  if (!objThrowItem) {
    if (isWanted) DecreaseCollect(type, false);
    return;
  }

  const CPanelGameUI* hud = CPanelGameUI::Instance();
  const Vec3 target = hud->GetCollectObjectGameCameraPosition(type);
  const double duration = CalculateThrowingTime(objThrowItem->Position(), target);
  // An item nobody wants does not fly: it stays for the time the flight would have taken, then is
  // removed without counting.
  if (!isWanted) {
    StartRoutine(WaitCompleteThrowCollectItem(duration, objThrowItem, type, pool, false));
    return;
  }

  // Items thrown in the same frame leave one after another: the first at once, the second after
  // 0.2 seconds, the third after 0.4. The count must go back to zero in the next frame, or later
  // throws would inherit the delay.
  const double stagger = throwingIntervalTime * throwingIntervalCount++;
  StartRoutine(ResetThrowingTerm());
  const double lead = hud->IsOrientationPortrait ? kPortraitLeadSeconds : kLandscapeLeadSeconds;
  // With a flight of 1 second, a stagger of 0.4 and the portrait lead of 0.3, the item counts
  // after 1.1 seconds, though its movement ends at 1.4. The fade starts at that same moment.
  const double arrive = duration + stagger - lead;

  if (type != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(this, duration, SFXIndex::CollectGet);
  Tween::Move(objThrowItem, target, duration).SetEase(Ease::InOutCubic).SetDelay(stagger);
  PaintWhite(objThrowItem);
  for (auto* sprite : objThrowItem->GetAllInChildren<SpriteRenderer>()) {
    Tween::Fade(sprite, 0, kFadeSeconds).SetDelay(arrive);
  }
  if (type == CollectBlockType::Crow || type == CollectBlockType::MagicalCrow) {
    StartRoutine(Utils::LookAtTarget(objThrowItem, duration));
  }
  if (!IsColour(type)) {
    const double endScale = type == CollectBlockType::RescueGingerMan ? kGingerManLandingScale : kLandingScale;
    SwellAndShrink(objThrowItem, duration, endScale, startDelay);
  }
  StartRoutine(WaitCompleteThrowCollectItem(arrive, objThrowItem, type, pool, true));
}

Routine GameMain::ResetThrowingTerm() {
  co_await NextFrame();
  throwingIntervalCount = 0;
}

// The hold keeps IsCompletedThrowCollectItem false while the item is on its way, including one
// that will not count.
Routine GameMain::WaitCompleteThrowCollectItem(double duration, Ref<Object> destroyItem,
                                               CollectBlockType collectBlockType, Ref<SpawnPool> pool,
                                               bool isCollectItem) {
  BusyHold flying(&GameMain::throwingCollectItemCount, "goal item");
  co_await Seconds(duration);
  flying.Release();
  // The item may be gone by now, so it is put away only if SameLife still holds. The goal is
  // counted either way, or the level could wait for an item that never lands.
  if (destroyItem.SameLife()) RemoveThrowCollectItem(destroyItem, pool);
  if (isCollectItem) DecreaseCollect(collectBlockType, false);
}

// Scale and colour were changed by the flight and are restored before the item returns to the
// pool, where the next user would otherwise find them.
void GameMain::RemoveThrowCollectItem(Object* destroyItem, SpawnPool* pool) {
  if (!pool) {
    Destroy(destroyItem);
    return;
  }
  destroyItem->SetLocalScale(1);
  PaintWhite(destroyItem);
  pool->Despawn(destroyItem);
}

// Pass countPrevValue as true only when the item was never announced through PrevThrowCollectItem,
// or it would be taken off the thrown count twice.
void GameMain::DecreaseCollect(CollectBlockType collectBlockType, bool countPrevValue) {
  if (countPrevValue) PrevThrowCollectItem(collectBlockType);
  const bool isFriend = collectBlockType == CollectBlockType::RescueFriend;
  // The board's own tally of friends falls even when the goal has no count left.
  if (isFriend) --BoardManager::main->remainRescueFriendInBoard;

  CPanelGameUI* hud = CPanelGameUI::Instance();
  int& count = countOfEachTargetCount[collectBlockType];
  if (count > 0) {
    --count;
    AddScore(ScoreManager::GetScoreUnit(ScoreType::CollectItem));
    // For friends the HUD shows how many are left on this board, not in the whole goal. A play
    // from the editor shows the goal's count.
    const bool showsThisBoard = isFriend && !IsTestPlay();
    hud->UpdateCollect(collectBlockType, showsThisBoard ? BoardManager::main->remainRescueFriendInBoard : count);
  } else if (collectBlockType == CollectBlockType::TrellwayConnect) {
    hud->UpdateCollect(collectBlockType, -1);
  }
}

// The popup that lists goals needs at least two items outstanding in total; with one or none, or
// without goals, the plain one is used.
PopupType GameMain::GetGameOverPoupupType() const {
  const bool listsGoals = isCollectMode && countOfEachTargetCount.Total() >= kFewestItemsToList;
  return listsGoals ? PopupType::PopupGameOverCollectInfo : PopupType::PopupGameOver;
}

// Collected is wanted less what is still to land: 10 wanted and 3 left gives 7. Items in flight
// are not yet included.
int GameMain::GetDailyBonusLevelRewardTreasureCount() const {
  int wanted = 0;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) wanted += goal.count;
  return wanted - countOfEachTargetCount.Total();
}

}  // namespace trellway
