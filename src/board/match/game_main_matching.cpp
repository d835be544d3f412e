// The search for matches in every frame, and what a match crushes, makes and scores.
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "level/map_data.h"
#include "services/analytics/app_event_manager.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr int kLastComboSound = 9;

// The special that a match leaves behind.
struct Reward {
  CollectBlockType kind;
  ScoreType scoreType;
};

// A line of four across leaves a vertical bomb, and one upright a horizontal bomb. From five on,
// itemBlock51Count decides between the simple bomb and the rainbow.
std::optional<Reward> RewardFor(const Solution& match) {
  using enum CollectBlockType;
  if (match.count <= 3) return std::nullopt;
  if (match.count == 4) return Reward{match.h ? MakeVBomb : MakeHBomb, ScoreType::MakeItem4x1};
  if (match.itemBlock51Count == 0) return Reward{MakeSimpleBomb, ScoreType::MakeItem3x3};
  return Reward{MakeRainbowChip, ScoreType::MakeItem5x1};
}

// Each arm outward, to the right, to the left, up and down, and the analysed cell last.
std::vector<Slot*> CellsOf(const Solution& match) {
  // With the analysed cell at (4, 0), posH 1 and negH 2, a match across gives (5, 0), (3, 0), (2,
  // 0), (4, 0). The arms of a direction that made no line are left out, whatever their length.
  const BoardManager& board = *BoardManager::main;
  std::vector<Slot*> cells;
  const auto addArm = [&](int length, int dx, int dy) {
    for (int i = 1; i <= length; ++i) cells.push_back(board.GetSlot(match.x + dx * i, match.y + dy * i));
  };
  if (match.h) {
    addArm(match.posH, 1, 0);
    addArm(match.negH, -1, 0);
  }
  if (match.v) {
    addArm(match.posV, 0, 1);
    addArm(match.negV, 0, -1);
  }
  cells.push_back(board.GetSlot(match.x, match.y));
  return cells;
}

void MakeSpecial(const Slot* cell, CollectBlockType kind, int color) {
  BoardManager& board = *BoardManager::main;
  // The crush before this may have left the chip in place; it has to go before the special is put
  // in the cell.
  if (Chip* survivor = cell->GetChip()) survivor->HideChip(/*enableCollect=*/true);
  const Vec3 position = cell->Position();
  constexpr bool kIsCombination = true;
  switch (kind) {
    case CollectBlockType::MakeHBomb:
      board.GetNewColorHBomb(cell->x, cell->y, position, color, kIsCombination);
      break;
    case CollectBlockType::MakeVBomb:
      board.GetNewColorVBomb(cell->x, cell->y, position, color, kIsCombination);
      break;
    case CollectBlockType::MakeSimpleBomb:
      board.GetNewBomb(cell->x, cell->y, position, color, kIsCombination);
      break;
    default:
      board.GetNewRainbowBomb(cell->x, cell->y, position, kIsCombination);
      // A rainbow is made without a colour, so 0 is reported for it.
      color = 0;
  }
  GameMain::main->DecreaseCollectMakeSpecialBlock(kind, position, color);
  SoundSFX::PlayCap(SFXIndex::Fusion);
}

// An ordinary chip flies into the special, unless a block shields it; any other chip goes off.
void MergeInto(const Slot* specialCell, const Slot* cell, CrushOptions crush) {
  Chip* chip = cell->GetChip();
  if (!chip) return;
  const bool isOrdinary = chip->chipType == ChipType::SimpleChip;
  // The crush must spare an ordinary chip, since CombineBomb still has to send it to the special.
  crush.includeCrushChip = !isOrdinary;
  const bool hitBlock = BoardManager::main->SlotCrush(cell->x, cell->y, crush);
  if (isOrdinary && !hitBlock) chip->CombineBomb(specialCell->x, specialCell->y);
}

void CountSpecialMadeByPlayer(ScoreType scoreType) {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  if (scoreType == ScoreType::MakeItem3x3) ++box.howManyMakeBlock3x3;
  if (scoreType == ScoreType::MakeItem4x1) ++box.howManyMakeBlock4x1;
  if (scoreType == ScoreType::MakeItem5x1) ++box.howManyMakeBlock5x1;
}

}  // namespace

Routine GameMain::FindingSolutionsRoutine() {
  while (true) {
    if ((isPlaying || isBonusTime) && BoardManager::main->slotGroup) {
      const std::vector<Solution> found = FindSolutions();
      // One match a frame, the strongest. Crushing it changes the cells that the others were found
      // in, so the next frame searches anew.
      if (!found.empty()) MatchSolution(*std::ranges::max_element(found, {}, &Solution::potential));
    }
    co_await NextFrame();
  }
}

std::vector<Solution> GameMain::FindSolutions() {
  std::vector<Solution> found;
  for (const Ref<Slot>& cell : BoardManager::main->slots) {
    if (!cell) continue;
    // The test runs from each cell, so one line can be found several times over.
    if (const auto match = cell->slotForChip->MatchAnaliz()) found.push_back(*match);
  }
  return found;
}

void GameMain::MatchSolution(const Solution& solution) {
  EventCounter();
  BoardManager& board = *BoardManager::main;
  const Slot* centre = board.GetSlot(solution.x, solution.y);
  // By now the event has been counted, even if the match is turned down here.
  if (!centre || !centre->canBeCrush || !centre->GetChip() || !centre->GetChip()->IsMatchable()) return;

  const std::vector<Slot*> cells = CellsOf(solution);
  const auto movementOf = [](const Slot* cell) { return cell->GetChip()->movementID; };
  // The cell of the chip with the highest movementID takes the special: of 7, 9 and 8 it is the 9.
  // Among equals the first in the order of CellsOf wins.
  const Slot* specialCell = *std::ranges::max_element(cells, {}, movementOf);
  // Read before the crush, which can take the chip away.
  const bool followsSwap = movementOf(specialCell) == lastMovementId && currentTurn == VSTurn::Player;
  // Settled once for the whole match, before the first crush: with the jelly goal, one painted
  // cell among them makes the crush paint in all of them.
  const CrushOptions crush{
      .radius = true,
      .fromCrushId = solution.color,
      .doPaintJelly = MapData::main->target == GoalTarget::Jelly && std::ranges::any_of(cells, &Slot::IsPaintedJelly)};

  const std::optional<Reward> reward = RewardFor(solution);
  if (!reward) {
    for (const Slot* cell : cells) board.SlotCrush(cell->x, cell->y, crush);
    IncCombo();
    board.SetScore(specialCell->x, specialCell->y, ScoreType::Match3, solution.color);
    return;
  }

  IncCombo();
  CrushOptions scoring = crush;
  scoring.scoreType = reward->scoreType;
  // The special's cell carries the score for the whole match, and the other cells go in as a
  // number: 4 for a match of five. MergeInto gets the options without these two fields, so the
  // reward is not scored again.
  scoring.addScoreBlockCount = solution.count - 1;
  // The cell is crushed before the special is made, or the crush would hit the new chip. The other
  // chips come last, when there is a special to fly into.
  board.SlotCrush(specialCell->x, specialCell->y, scoring);
  MakeSpecial(specialCell, reward->kind, solution.color);
  if (followsSwap) CountSpecialMadeByPlayer(reward->scoreType);
  for (const Slot* cell : cells) {
    if (cell != specialCell) MergeInto(specialCell, cell, crush);
  }
}

void GameMain::IncCombo() {
  // The count is read before it rises: 0 plays Combo_1, and 9 or more the sound nine places on, so
  // these ten must follow one another in SFXIndex.
  SoundSFX::Play(static_cast<SFXIndex>(static_cast<int>(SFXIndex::Combo_1) + std::min(ComboCount, kLastComboSound)));
  ++ComboCount;
}

}  // namespace trellway
