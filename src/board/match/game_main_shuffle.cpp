// Rearranging the ordinary chips: by itself when no move is left, and for the shuffle booster.
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "board/moves/animation_assistant.h"
#include "chips/chip.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/random.h"
#include "engine/time.h"
#include "obstacles/board_hold.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr double kShuffleDelay = 0.2;
constexpr double kGatherSeconds = 1.0 / 3;
constexpr double kSwirlSeconds = 1;
constexpr double kSpreadSeconds = 0.5;
constexpr int kMaxPasses = 1001;
constexpr int kMaxRepairSteps = 10'000;
// Now and then the repair keeps a swap that made things worse, to get out of a dead end.
constexpr double kRepairDetourChance = 0.02;

// Only ordinary chips outside blocks are shuffled.
bool IsLoose(const Slot* cell) {
  return cell->GetChip() && cell->GetChip()->chipType == ChipType::SimpleChip && !cell->GetBlock();
}

std::vector<Slot*> LooseCells() {
  std::vector<Slot*> cells;
  std::ranges::copy_if(BoardManager::main->Cells(), std::back_inserter(cells), IsLoose);
  return cells;
}

void Exchange(const Slot* a, const Slot* b) { AnimationAssistant::main->SwapTwoItemNow(a->GetChip(), b->GetChip()); }

bool IsPlayable() { return GameMain::main->FindSolutions().empty() && !GameMain::main->FindMoves().empty(); }

bool ShuffleBlindly() {
  std::vector<Slot*> cells;
  std::ranges::copy(BoardManager::main->Cells(), std::back_inserter(cells));
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    GameMain::main->EventCounter();
    for (int i = 0; i < std::ssize(cells); ++i) {
      const Slot* partner = cells[Random::Range(0, i - 1)];
      if (IsLoose(cells[i]) && IsLoose(partner)) Exchange(cells[i], partner);
    }
    if (IsPlayable()) return true;
  }
  return false;
}

// With few colours, hardly any random arrangement is free of matches. This swaps chips out of the matches, keeping
// the swaps that leave no more of them, and wanders on in the same way until there is a move too.
bool Repair() {
  GameMain& game = *GameMain::main;
  const std::vector<Slot*> cells = LooseCells();
  if (cells.size() < 2) return false;
  const auto pickFrom = [](const auto& list) { return list[Random::Range(0, static_cast<int>(list.size()))]; };

  std::vector<Solution> matches = game.FindSolutions();
  for (int step = 0; step < kMaxRepairSteps; ++step) {
    const Slot* a = pickFrom(cells);
    if (!matches.empty()) {
      const Solution match = pickFrom(matches);
      if (const Slot* matched = BoardManager::main->GetSlot(match.x, match.y); IsLoose(matched)) a = matched;
    }
    const Slot* b = pickFrom(cells);
    if (a->GetChip()->id == b->GetChip()->id) continue;

    Exchange(a, b);
    std::vector<Solution> after = game.FindSolutions();
    if (after.size() > matches.size() && Random::Value() >= kRepairDetourChance) {
      Exchange(a, b);
      continue;
    }
    matches = std::move(after);
    if (matches.empty() && !game.FindMoves().empty()) return true;
  }
  return false;
}

// Changes which cell holds which chip, and leaves every chip where it is on screen.
bool Rearrange() { return ShuffleBlindly() || Repair(); }

// A loose chip, with its cell and its place on screen at one moment.
struct Seat {
  Ref<Chip> chip;
  Ref<Slot> cell;
  Vec3 shownAt;
};

std::vector<Seat> Seating() {
  std::vector<Seat> seats;
  for (Slot* cell : LooseCells()) seats.push_back({cell->GetChip(), cell, cell->GetChip()->Owner()->Position()});
  return seats;
}

// Where a chip is at fraction `t` of its way.
using Path = Vec3 (*)(const Seat& seat, double t);

Vec3 BoardCentre() { return BoardManager::main->slotGroup->Position(); }
Vec3 ToCentre(const Seat& seat, double t) { return Lerp(seat.shownAt, BoardCentre(), t); }
Vec3 ToCell(const Seat& seat, double t) { return Lerp(seat.shownAt, seat.cell->Position(), t); }

// Half a circle to the centre. Nudging its middle aside settles which way round it goes.
Vec3 SwirlToCentre(const Seat& seat, double t) {
  const Vec2 middle = Vec2(seat.shownAt + BoardCentre()) / 2 - Vec2{seat.shownAt.y >= 0 ? 1 : -1, 0};
  const Vec2 from = Vec2(seat.shownAt) - middle;
  const Vec2 to = Vec2(BoardCentre()) - middle;
  const double turn = std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
  const Vec2 heading = Heading(Degrees(std::atan2(from.y, from.x) + turn * t));
  return {middle + heading * Lerp(glm::length(from), glm::length(to), t), seat.shownAt.z};
}

Routine MoveLooseChips(Path path, double seconds) {
  const std::vector<Seat> seats = Seating();
  for (double t = 0; t < 1;) {
    t = std::min(1.0, t + Time::UnscaledDeltaTime() / seconds);
    for (const Seat& seat : seats) {
      if (seat.chip.SameLife() && seat.cell) seat.chip->Owner()->SetPosition(path(seat, t));
    }
    co_await NextFrame();
  }
}

}  // namespace

Routine GameMain::Shuffle(bool force) {
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await Seconds(kShuffleDelay);
  if (!isPlaying || !CanIShuffle() || isGameResult) co_return;
  if ((!force && !FindMoves().empty()) || IsCanMixMoves()) co_return;

  // Obstacles that have their turn wait until the chips are back in their cells, and play goes on only when the
  // last of the holds on the board has ended.
  BoardHold hold(BoardHold::Kind::Moving, "shuffle");
  co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
  co_await MoveLooseChips(ToCentre, kGatherSeconds);
  if (!Rearrange()) co_return ResultGameLose(GameFailResultReason::ShuffleLimit);
  SetBestMovesNull();
  co_await MoveLooseChips(ToCell, kGatherSeconds);
  hold.Release();
  ++shuffleOccurredCount;
}

Routine GameMain::ShuffleBooster() {
  didBoosterShuffle = false;
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await Seconds(kShuffleDelay);
  if (!isPlaying || !CanIShuffle() || isGameResult) co_return;

  const bool hadMove = !FindMoves().empty() || IsCanMixMoves();
  const std::vector<Seat> before = Seating();
  if (!Rearrange()) {
    if (!hadMove) co_return ResultGameLose(GameFailResultReason::ShuffleLimit);
    for (const Seat& seat : before) Exchange(seat.chip->Cell(), seat.cell);
    co_return;
  }
  didBoosterShuffle = true;
  isPlaying = false;
  co_await NextFrame();
  co_await MoveLooseChips(SwirlToCentre, kSwirlSeconds);
  co_await MoveLooseChips(ToCell, kSpreadSeconds);
  isPlaying = true;
  SetBestMovesNull();
}

}  // namespace trellway
