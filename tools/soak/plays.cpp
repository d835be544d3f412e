// The bot's script: level after level, with boosters, hasty moves, continues, quits and retries thrown in.
#include <fmt/core.h>

#include "board/board_geometry.h"
#include "data/player_data_manager.h"
#include "drive/driver.h"
#include "drive/game_view.h"
#include "drive/move_rating.h"
#include "level/map_data.h"
#include "shell/popups/popup_manager.h"
#include "shell/util/enum_name.h"
#include "soak/random_level.h"
#include "soak/trial.h"

namespace trellway {
namespace {

// Chances, in percent, before each stretch of the bot's own moves.
constexpr int kBoosterChance = 25;
// Each chance is rolled only when those before it have missed. Haste therefore gets 20% of the
// remaining 75%, or 15% of the ordinary stretches, and leaving gets 4% of the remaining 60%, or
// 2.4%.
constexpr int kHasteChance = 20;
constexpr int kLeaveChance = 4;
constexpr int kHintChance = 4;

constexpr int kContinueChance = 30;
constexpr int kPreBoosterChance = 15;
constexpr int kLongestStretch = 5;
constexpr int kMostStretches = 200;
constexpr int kAimsOfABooster = 3;
constexpr int kStock = 1000;
constexpr double kLongestHaste = 2.5;
constexpr double kHintSeconds = 12;

void WaitAMoment(Trial& trial) { trial.Do(fmt::format("wait {:.2f}", trial.dice.Between(0, kLongestHaste))); }

bool TapIfThere(Trial& trial, const std::string& widget) {
  if (!trial.Game().CanTap(widget)) return false;
  trial.Do("tap " + widget);
  return true;
}

// False as soon as a result is known or any popup is open, so callers ask again after each wait.
bool IsPlaying() { return IsInLevel() && CurrentResult() == PlayResult::None && OpenPopupNames().empty(); }

void TapAnyCell(Trial& trial) {
  std::vector<BoardPosition> cells;
  std::ranges::copy_if(kAllPositions, std::back_inserter(cells),
                       [](auto cell) { return ViewOfCell(cell).has_value(); });
  // Pick needs at least one choice.
  if (cells.empty()) return;
  const BoardPosition cell = trial.dice.Pick(cells);
  trial.Do(fmt::format("cell {} {}", cell.x, cell.y));
}

// Leaves the booster at work, or put away if no cell that was tried takes it.
void UseBooster(Trial& trial) {
  // The same name forms both the button's widget name and the command's argument.
  const std::string kind = EnumName(trial.dice.Pick(PlayerDataManager::enableBoosterIndexes));
  if (!trial.Game().CanTap("Booster" + kind)) return;
  trial.Do("booster " + kind);
  // A random cell may not suit the booster, so up to three are tried, stopping once it is no
  // longer armed.
  for (int aim = 0; aim < kAimsOfABooster && IsBoosterArmed(); ++aim) TapAnyCell(trial);
  if (IsBoosterArmed()) TapIfThere(trial, "Booster" + kind);
}

// Leaves the move under way.
void SwapAtRandom(Trial& trial) {
  std::vector<RatedMove> moves = RateMoves();
  // Cells that are on their way elsewhere still know their old neighbours.
  std::erase_if(moves, [](const RatedMove& move) {
    // For a move from (2,3) to (2,5) the sum is 2, so it is dropped; only direct neighbours give
    // 1.
    return std::abs(move.from.x - move.to.x) + std::abs(move.from.y - move.to.y) != 1;
  });
  if (moves.empty()) return;
  // The ratings are ignored here: a poor move is as likely as a good one.
  const RatedMove move = trial.dice.Pick(moves);
  trial.Do(fmt::format("swap {} {} {} {}", move.from.x, move.from.y, move.to.x, move.to.y));
}

void ActInHaste(Trial& trial) {
  SwapAtRandom(trial);
  WaitAMoment(trial);
  // There is no settling after the first move, so the second action may meet a board still in
  // motion. The first may also have ended the level or opened a popup.
  if (IsPlaying()) trial.dice.Percent(50) ? SwapAtRandom(trial) : UseBooster(trial);
}

void CloseTopPopup(Trial& trial) {
  trial.Do("key Escape");
  trial.Do("settle");
}

// By the quit popup, in the middle of whatever is going on.
void QuitOrRetry(Trial& trial) {
  trial.dice.Percent(50) ? SwapAtRandom(trial) : UseBooster(trial);
  WaitAMoment(trial);
  if (!IsPlaying()) return;
  trial.Do("key Escape");
  WaitAMoment(trial);
  // The level may have ended during the wait, or another popup may be on top, whose ButtonOK would
  // mean something else.
  if (PopupManager::Instance()->CurrentPopupType != PopupType::PopupGameQuit) return;
  TapIfThere(trial, trial.dice.Pick({"ButtonOK", "ButtonRetry"}));
}

// Each pass lets the game settle and then acts on the first state that applies. The order counts:
// a lost level also fails IsPlaying, so it must be handled before the branch that simply closes
// popups.
void PlayToTheEnd(Trial& trial) {
  Dice& dice = trial.dice;
  for (int stretch = 0; stretch < kMostStretches; ++stretch) {
    trial.Do("settle");
    if (IsEndBonusIdle()) {
      trial.Do("tap ButtonSkip");
      trial.Do("settle");
    }
    if (!IsInLevel() || CurrentResult() == PlayResult::Won) return;
    if (CurrentResult() == PlayResult::Lost) {
      // The dice come first, so the button is tapped only when a continue is wanted. After a
      // continue the loop goes on; otherwise closing the popup ends this play.
      if (!dice.Percent(kContinueChance) || !TapIfThere(trial, "ButtonOK")) return CloseTopPopup(trial);
    } else if (!IsPlaying()) {
      CloseTopPopup(trial);
    } else if (IsBoosterArmed()) {
      // Covers a booster that is still armed from an earlier stretch, before any swap is tried.
      TapAnyCell(trial);
    } else if (dice.Percent(kBoosterChance)) {
      UseBooster(trial);
    } else if (dice.Percent(kHasteChance)) {
      ActInHaste(trial);
    } else if (dice.Percent(kLeaveChance)) {
      QuitOrRetry(trial);
    } else {
      if (dice.Percent(kHintChance)) trial.Do(fmt::format("wait {}", kHintSeconds));
      // Asked again because the long wait above may have changed the state.
      if (IsPlaying()) trial.Do(fmt::format("bot {}", dice.From(1, kLongestStretch)));
    }
  }
  throw DriverError("the level does not end");
}

int NextLevel(Trial& trial, int play) {
  if (trial.run.kind == SoakKind::Shipped) {
    // Each seed takes the next block of levels. With three plays a run, seed 5 would take indexes
    // 15 to 17, thus levels 16 to 18, wrapping round after the last level.
    return static_cast<int>((trial.run.seed * SoakRun::kPlays + play) % MapData::LevelCount()) + 1;
  }
  const std::string level = RandomLevel(trial.dice);
  trial.Note("load " + level);
  trial.Game().LoadLevels(level);
  return kRandomLevelNumber;
}

}  // namespace

void PlayLevels(Trial& trial) {
  if (trial.run.kind == SoakKind::Generated) trial.options.server = GameOptions::kNoServer;
  // Assigned before the loop below appends the boosters, and all of it before Start. "CCC" is the
  // key under which the coins are saved.
  trial.options.prefs = {{"CCC", kStock}, {"lastLevelStreakFailCount", trial.dice.From(0, 6)}};
  for (int kind = 0; kind < kBoosterKinds; ++kind)
    trial.options.prefs.emplace_back(fmt::format("Booster_{}", kind), kStock);
  trial.Start();
  trial.Do("settle");

  // All plays share one started game, so coins and boosters spent in one are gone in the next.
  for (int play = 0; play < SoakRun::kPlays; ++play) {
    const int gid = NextLevel(trial, play);
    // Rolled afresh for every play, which also overwrites what the last one left set.
    for (bool& isDue : PlayerDataManager::Instance()->runPreBooster) isDue = trial.dice.Percent(kPreBoosterChance);
    trial.Do(fmt::format("play {}", gid));
    PlayToTheEnd(trial);
  }
}

}  // namespace trellway
