// The frame round the cells, the edges of moving groups and the tutorial's mark.
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "engine/engine.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using enum BoardOutlineType;

// How far the two kinds of corner piece lie from the centre of the position that they bend round.
constexpr double outlineRectObjectOffset = 15;
constexpr double outlineRoundObjectOffset = 20;
constexpr double kOutlineFadeSeconds = 0.42;

constexpr Vec3 kCursorOffset{10, 10, 0};
constexpr double kCursorPauseSeconds = 0.2;
constexpr double kCursorScaleSeconds = 0.2;
constexpr double kCursorPressedSeconds = 0.7;
constexpr double kCursorDragSeconds = 1;
constexpr double kCursorReturnSeconds = 0.74;
constexpr double kCursorLiftedScale = 1.3;

// By the cells round a corner: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
constexpr std::array kCornerTypes = {Null,    RoundRB, RoundLB, HB, RoundRT, VR, LT_RB, LT,
                                     RoundLT, RT_LB,   VL,      RT, HT,      LB, RB,    Null};

// Beside a gate on that side, the round corner at `corner` from the gate's cell runs straight on instead.
struct GateOpening {
  Side side;
  // A grid corner has the coordinates of the cell above and to the right of it, so {0, 1} is the
  // gate cell's top left corner and {1, 0} its bottom right one.
  BoardPosition corner;
  BoardOutlineType closed;
  BoardOutlineType open;
};
// No open type is also a closed one, so a corner is replaced at most once, whatever the order of
// the rows.
constexpr GateOpening kGateOpenings[] = {
    {Side::Left, {0, 1}, RoundLT, HT},  {Side::Left, {0, 0}, RoundLB, HB},   {Side::Right, {1, 1}, RoundRT, HT},
    {Side::Right, {1, 0}, RoundRB, HB}, {Side::Bottom, {1, 0}, RoundRB, VR}, {Side::Bottom, {0, 0}, RoundLB, VL},
    {Side::Top, {1, 1}, RoundRT, VR},   {Side::Top, {0, 1}, RoundLT, VL},
};

BoardOutlineType ForDigging(BoardOutlineType type) {
  constexpr std::pair<BoardOutlineType, BoardOutlineType> kEdges[] = {
      {RoundLT, LT_Edge}, {RoundRT, RT_Edge}, {RoundLB, LB_Edge}, {RoundRB, RB_Edge}};
  for (const auto& [round, edge] : kEdges) {
    if (type == round) return edge;
  }
  return type;
}

Object* CreateMovableBoardEffect(const Slot* cell, Side side) {
  const Vec3 outward = SideVector(side);
  Object* mark = SpawnStringGamePlaying::SpawnUnder(SpawnStringGamePlayingType::MovableBoardEffect, cell->Owner(),
                                                    outward * kHalfCell);
  // The angle is zero for the left side, whose outward vector points to negative x, and a half
  // turn for the right one.
  mark->SetLocalRotation(Degrees(std::atan2(-outward.y, -outward.x)));  // It is drawn for the left side.
  return mark;
}

// The sides on which no other cell of the group lies.
std::vector<Side> GetOutlineSideType(const SlotArea& area, const Slot* cell) {
  std::vector<Side> openSides;
  for (const Side side : Utils::straightSides) {
    const Slot* beside = BoardManager::main->GetNearSlot(cell->x, cell->y, side);
    // The board's edge and a hole count as open too, so the outline closes round a group that
    // touches them.
    if (!beside || !area.Contains(beside->x, beside->y)) openSides.push_back(side);
  }
  return openSides;
}

void DrawOutlineEffect(std::vector<Ref<Object>>& effects, const Slot* cell, const std::vector<Side>& openSides) {
  for (const Side side : openSides) effects.emplace_back(CreateMovableBoardEffect(cell, side));
}

}  // namespace

Vec2 OutlineOffset(BoardOutlineType type) {
  // Both run from the corner to the centre of the position that the piece bends round, and stop
  // short by the piece's own distance from that centre. The signs below choose which of the four
  // positions it is: RoundLT goes right and down, into the only cell at that corner.
  constexpr double kInner = kHalfCell - outlineRectObjectOffset;
  constexpr double kRound = kHalfCell - outlineRoundObjectOffset;
  // clang-format off
  switch (type) {
    case LT:                    return {kInner, -kInner};
    case RT:                    return {-kInner, -kInner};
    case LB: case RT_LB:        return {kInner, kInner};
    case RB: case LT_RB:        return {-kInner, kInner};
    case RoundLT: case LT_Edge: return {kRound, -kRound};
    case RoundRT: case RT_Edge: return {-kRound, -kRound};
    case RoundLB: case LB_Edge: return {kRound, kRound};
    case RoundRB: case RB_Edge: return {-kRound, kRound};
    // Straight pieces lie on the corner itself.
    default:                    return {};
  }
  // clang-format on
}

// Packs the four cells that meet at corner (i, j) into an index from 0 to 15. With only cell (0,
// 0) present, corner (0, 0) gives 2, which is RoundLB. DrawBoardOutline asks for corners on the
// rim as well, so GetSlot has to give null for a column of -1 or width.
BoardOutlineType BoardManager::GetOutlineType(int i, int j) const {
  return kCornerTypes[(GetSlot(i - 1, j) ? 1 : 0) | (GetSlot(i, j) ? 2 : 0) | (GetSlot(i - 1, j - 1) ? 4 : 0) |
                      (GetSlot(i, j - 1) ? 8 : 0)];
}

BoardOutlineType BoardManager::OpenForGates(BoardPosition corner, BoardOutlineType type) const {
  const auto open = [&](BoardPosition gate) {
    const Side side = GetGateDirection(gate.x, gate.y);
    // A gate whose cell is missing opens nothing, and the right side counts only in the last
    // column.
    if (!GetSlot(gate) || (side == Side::Right && gate.x != width - 1)) return;
    for (const GateOpening& opening : kGateOpenings) {
      // For a gate on the right at (width - 1, 4) with no cell above it, corner (width, 5) turns
      // from RoundRT to HT. With a cell above, the corner is VR, matches no row and stays.
      if (opening.side == side && gate + opening.corner == corner && opening.closed == type) type = opening.open;
    }
  };
  open({boardData->gateEnterX, boardData->gateEnterY});
  // The last sub-board has no next one to lead to, so its frame stays closed at the exit.
  if (!IsLastSubBoard()) open({boardData->gateExitX, boardData->gateExitY});
  return type;
}

// Draws the frame afresh and destroys the one in BoardOutlineGroup, so a frame that must live on,
// like the old board's in MoveNextMap, has to be taken out of that field first.
void BoardManager::DrawBoardOutline() {
  Destroy(BoardOutlineGroup);
  BoardOutlineGroup = slotGroup->AddChild("outline");
  const GoalTarget goal = MapData::main->target;
  // Both loops include the upper bound, since n cells in a row have n + 1 corners.
  for (int i = 0; i <= width; ++i) {
    for (int j = 0; j <= height; ++j) {
      BoardOutlineType type = GetOutlineType(i, j);
      if (type == Null) continue;
      if (goal == GoalTarget::Trellway) type = OpenForGates({i, j}, type);
      if (goal == GoalTarget::Digging) type = ForDigging(type);
      Object* piece = Instantiate(PrefabBoardOutlines[static_cast<std::size_t>(type)], BoardOutlineGroup);
      // CellOffset gives the centre of cell (i, j); half a cell less on both axes is the corner at
      // its bottom left.
      piece->SetLocalPosition(Vec2(CellOffset(i, j)) - Vec2(kHalfCell) + OutlineOffset(type));
      if (goal == GoalTarget::Digging) piece->GetInChildren<SpriteRenderer>()->sortingOrder = 0;
    }
  }
}

void BoardManager::SetOutlineAlpha(double alpha) {
  if (!BoardOutlineGroup) return;
  for (SpriteRenderer* piece : BoardOutlineGroup->GetAllInChildren<SpriteRenderer>()) {
    piece->color = kWhite.WithAlpha(alpha);
  }
}

void BoardManager::OffBoardOutline() {
  // A fade still running would write its own alpha again in the next frame.
  outlineFade.Stop();
  SetOutlineAlpha(0);
}

// The new fade starts from fully clear or fully opaque, whatever the alpha is at that moment.
void BoardManager::FadeBoardOutline(bool isFadeIn) {
  outlineFade.Stop();
  outlineFade = StartRoutine(FadeOutline(isFadeIn));
}

Routine BoardManager::FadeOutline(bool isFadeIn) {
  for (double t = 0; t < 1; t += Time::DeltaTime() / kOutlineFadeSeconds) {
    SetOutlineAlpha(isFadeIn ? t : 1 - t);
    co_await NextFrame();
  }
  // The loop ends without having drawn the final value: at 60 frames a second the last t it uses
  // is about 0.99.
  SetOutlineAlpha(isFadeIn ? 1 : 0);
}

void BoardManager::DrawGroupOutline(MapDataSlotGroup& group) {
  // Without this, a redraw would add its edges to those already in listEffects.
  group.ClearEffects();
  const SlotArea area = group.CurrentArea();
  for (const Slot* cell : Cells()) {
    if (area.Contains(cell->x, cell->y)) DrawOutlineEffect(group.listEffects, cell, GetOutlineSideType(area, cell));
  }
}

// ---- The tutorial

bool BoardManager::IsTutorialPair(BoardPosition a, BoardPosition b) const {
  const BoardPosition first(boardData->tutorial1X, boardData->tutorial1Y);
  const BoardPosition second(boardData->tutorial2X, boardData->tutorial2Y);
  return (a == first && b == second) || (a == second && b == first);
}

void BoardManager::DrawTutorialOutlineEffect() {
  RemoveTutorialOutlineEffect();
  Slot* start = GetSlot(boardData->tutorial1X, boardData->tutorial1Y);
  Slot* end = GetSlot(boardData->tutorial2X, boardData->tutorial2Y);
  // Only two existing cells exactly one step apart can be marked; otherwise the earlier mark is
  // gone and none replaces it.
  if (!start || !end || std::abs(start->x - end->x) + std::abs(start->y - end->y) != 1) return;
  // From here on start is the left or the lower cell, as onward must lead from it to end.
  if (end->Cell() < start->Cell()) std::swap(start, end);
  enabledTutorialOutlineEffect = true;

  const bool isHorizontal = start->y == end->y;
  const Side onward = isHorizontal ? Side::Right : Side::Top;
  // Each cell gets three edges. The side that the two share is left out, so that one frame goes
  // round both.
  for (const Side side : Utils::straightSides) {
    if (side != onward) createTutorialOutlineEffect(start, side);
    if (side != Utils::MirrorSide(onward)) createTutorialOutlineEffect(end, side);
  }

  objTutorialGuideCursor = Instantiate(GameMain::main->PrefabTutorialGuideCursor, slotGroup);
  objTutorialGuideCursor->SetLocalPosition(CellOffset(start->x, start->y) + kCursorOffset);
  // For a vertical pair the routine gets the upper cell as from and the lower one as to.
  if (!isHorizontal) std::swap(start, end);
  StartRoutine(doTutorialCursorAnimation(start->Cell(), end->Cell()));
}

void BoardManager::createTutorialOutlineEffect(Slot* slot, Side side) {
  Object* edge = Instantiate(GameMain::main->PrefabTutorialOutlineEffect, slot->Owner());
  edge->SetLocalPosition(SideVector(side) * kHalfCell);
  // The piece is drawn upright, as the left and right sides need it.
  if (side == Side::Top || side == Side::Bottom) edge->SetLocalRotation(90);
  objTutorialEffects.emplace_back(edge);
}

Routine BoardManager::doTutorialCursorAnimation(BoardPosition from, BoardPosition to) {
  // The routine holds on to its own cursor: a redraw puts a new one in the member, and this loop
  // must end with the old one rather than take over the new.
  const Ref<Object> cursor = objTutorialGuideCursor;
  while (cursor) {
    co_await Seconds(kCursorPauseSeconds);
    // Not awaited, so the scaling takes up the first 0.2 of the 0.7 seconds of the press. A whole
    // round lasts 0.2 + 0.7 + 1 + 0.2 + 0.74 = 2.84 seconds.
    Tween::Scale(cursor, 1, kCursorScaleSeconds);
    co_await Seconds(kCursorPressedSeconds);
    co_await Tween::LocalMove(cursor, CellOffset(to.x, to.y), kCursorDragSeconds);
    co_await Tween::Scale(cursor, kCursorLiftedScale, kCursorScaleSeconds);
    co_await Tween::LocalMove(cursor, CellOffset(from.x, from.y), kCursorReturnSeconds);
  }
}

void BoardManager::RemoveTutorialOutlineEffect() {
  // ChooseHint reads this flag, and so stops preferring the tutorial's pair.
  enabledTutorialOutlineEffect = false;
  for (Object* edge : objTutorialEffects) Destroy(edge);
  objTutorialEffects.clear();
  // With the cursor gone, doTutorialCursorAnimation leaves its loop at the next test.
  Destroy(objTutorialGuideCursor);
}

}  // namespace trellway
