// What a click on a cell does with the selected item.
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/palettes/map_tool_palettes.h"
#include "engine/ui/event_system.h"
#include "level/format/codes.h"
#include "level/format/field_text.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// Turns a press or drag over the canvas into changes to the level. OnEnterSlot fills in the cells
// that a fast drag jumped over, OnSelectSlot finds the slot and resets or paints it, and Paint
// picks a painter by menu type, which reads the key's text and calls the slot's setters. Drags
// depend on prevInputDownSlot and lastPointerPosition, and rail linking on selectedRailPosition,
// which carries the first cell over to the next click.
constexpr int kThickBackTile = 2;
// Screen units between the points of a quick drag that are looked at: well under a cell's side.
constexpr double kDragSampleSpacing = 8;

// The 7 of "RI7"; none for a key of another family.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view key) {
  return key.starts_with(prefix) ? ParseInt(key.substr(prefix.size())) : std::nullopt;
}

void PaintTile(MapToolSlot& slot, std::string_view key) {
  // "B2" sets level 2. A key that fits none of the three tests changes nothing.
  if (const auto level = NumberAfter("B", key)) slot.SetRockCandyTile(*level);
  if (key == "J") slot.SetJellyTile();
  if (key == "MK") slot.SetMilkTile();
}

void PaintChip(MapToolSlot& slot, std::string_view key) {
  // Has to return before the last line, which would read "Eraser" as a chip type and colour.
  if (key == "Eraser") return slot.SetEraseChip();
  slot.SetChip(MapData::GetChipTypeFromString(key), MapData::GetChipColorFromString(key));
}

void PaintGingerMan(MapToolSlot& slot, std::string_view key) {
  if (key == "Eraser") slot.RemoveRescueGingerMan();
  // NumberAfter only checks that digits follow; its value is dropped. "RB23" passes 2 and 3, not
  // 23.
  if (NumberAfter("RB", key)) slot.SetRescueGingerMan(DigitAt(key, 2), DigitAt(key, 3));
}

}  // namespace

void MapToolManager::OnEnterSlot(const PointerEvent& event) {
  if (!prevInputDownSlot || !Input::Held(event.button)) return;
  // The pointer is seen once a frame, so a quick one skips cells: those on its way since then are painted too.
  const Vec2 way = event.position - lastPointerPosition;
  // A move of 30 units gives ceil(3.75) = 4 samples, so the loop looks at 1/4, 2/4 and 3/4 of the
  // way and leaves the end to the last call. Up to 8 units, or none at all, the loop does not run
  // and nothing is divided by zero.
  const int samples = static_cast<int>(std::ceil(glm::length(way) / kDragSampleSpacing));
  for (int sample = 1; sample < samples; ++sample) {
    PointerEvent crossed = event;
    crossed.position = lastPointerPosition + way * (static_cast<double>(sample) / samples);
    crossed.hit = EventSystem::TargetAt(crossed.position);
    // Other widgets can lie on the way; only direct children of ObjCells are painted.
    if (crossed.hit && crossed.hit->Parent() == ObjCells) OnSelectSlot(crossed);
  }
  OnSelectSlot(event);
}

void MapToolManager::OnSelectSlot(const PointerEvent& event) {
  // Several samples can hit one cell. Without this test the second would undo the first for rails,
  // as LinkRail treats a repeat on the waiting cell as a removal.
  if (!event.hit || event.hit == prevInputDownSlot) return;
  prevInputDownSlot = event.hit;
  const auto cell = CellNamed(event.hit->Name());
  if (!cell) return;

  MapToolSlot& slot = SlotAt(*cell);
  if (event.button == PointerButton::Right) {
    // Otherwise the next rail click would still link from the cell that is being reset.
    if (IsWaitingRail(*cell)) WaitForNextRail(std::nullopt);
    slot.Reset();
  } else if (!SelectedSpriteKey.empty()) {
    Paint(slot, SelectedSpriteKey);
  }
  RedrawCanvas();
}

void MapToolManager::Paint(MapToolSlot& slot, std::string_view key) {
  // These two keys come before the hole test because they also act on holes: a rail link can end
  // on one or be removed from it.
  if (key == "SLOT") return slot.ChangeNull();
  if (key == "Rail") return LinkRail(slot);
  if (slot.IsNull()) return;  // A record holds nothing for a hole.
  // The menu type is needed beside the key: "Eraser" removes something different in each palette.
  switch (SelectedMenuType) {
    case MenuType::Slot:
      return PaintTile(slot, key);
    case MenuType::Direction:
      return PaintFlow(slot, key);
    case MenuType::Block:
      return PaintChip(slot, key);
    case MenuType::Obstacle:
      return PaintObstacle(slot, key);
    case MenuType::Collect:
      return PaintGingerMan(slot, key);
    case MenuType::Drop:
    case MenuType::Mode:
      return;
  }
}

void MapToolManager::PaintFlow(MapToolSlot& slot, std::string_view key) {
  if (key == "Eraser") return slot.RemoveRibbonAndYarn();
  if (key == "G") return slot.SetGenerator();
  if (key == "GS") return slot.SetGeneratorSpecial();
  if (key == "GateEnter" || key == "GateExit") return slot.SetRoadGate(key == "GateEnter");
  if (key == "BDS" || key == "BDE") return slot.SetBringDown(key == "BDS");
  if (key == "YARN") return slot.SetYarn();
  if (key == "Tutorial") return slot.SetTutorial();
  if (key == "Safe") return slot.SetSafeObs();
  if (const auto number = NumberAfter("RBN", key)) return slot.SetRibbon(*number);
  if (const auto number = NumberAfter("KNOT.", key)) return slot.SetKnot(*number);
  if (const auto number = NumberAfter("CBTN.", key)) return slot.SetClothButton(*number);
  if (const auto number = NumberAfter("RI", key)) return slot.SetRailImage(*number);
  if (const auto number = NumberAfter("TN", key)) return slot.SetTunnel(*number);
  if (key.starts_with('D')) {
    // The letter's place in kDropDirectionLetters is used as the enum value, so both must keep the
    // same order. A third character "L" sets the flag; a key of two characters leaves an empty
    // rest and gives false.
    slot.SetDirection(static_cast<DropDirection>(kDropDirectionLetters.find(key.at(1))), key.substr(2) == "L");
  }
}

void MapToolManager::PaintObstacle(MapToolSlot& slot, std::string_view key) {
  if (key == "O8" || key == "O11" || key == "O13") return;  // These only open the list of their family.
  // Comes after the family keys, which leave the cell alone, and before the rest, so walls and the
  // eraser clear ribbon and yarn too.
  slot.RemoveRibbonAndYarn();
  if (key == "Eraser") return slot.RemoveObs();
  if (key == "WH" || key == "WV") return slot.SetWall(key == "WH");
  slot.SetObs(MapData::GetBlockTypeFromString(key));
  // Passed on after any obstacle, whatever its type.
  slot.SetPastryBagParams(obsMenu->pastryBagParams[0], obsMenu->pastryBagParams[1]);
}

void MapToolManager::LinkRail(MapToolSlot& slot) {
  const BoardPosition cell = slot.boardPosition;
  // Copied first, because the next line clears it. Click (1,2) and then (1,3): the first click
  // waits, the second makes (1,3) the next position of (1,2) and ends the wait.
  const std::optional<BoardPosition> waiting = selectedRailPosition;
  WaitForNextRail(std::nullopt);
  if (waiting && waiting != cell) {
    EditedBoard().SetRailNextPosition(waiting->x, waiting->y, cell.x, cell.y);
  } else if (waiting || EditedBoard().rail[cell]) {
    // Reached by a second click on the waiting cell, or by a click on a cell with a rail while
    // none waits.
    EditedBoard().RemoveRail(cell.x, cell.y);
  } else if (!slot.IsNull()) {
    WaitForNextRail(cell);
  }
}

void MapToolManager::WaitForNextRail(std::optional<BoardPosition> cell) {
  // Cell and tint change together here; setting the cell elsewhere would leave the tint out of
  // step.
  selectedRailPosition = cell;
  ImageSelectedItemInfo->color = cell ? kEditorRed : kWhite;
}

void MapToolManager::OnPressOptionAllBackTile() {
  for (const MapToolSlot& slot : SlotsInfo) {
    // Writes to the board and not through the slots, hence the redraw after the loop.
    if (!slot.IsNull()) EditedBoard().rockCandyTile[slot.boardPosition] = kThickBackTile;
  }
  RedrawCanvas();
}

}  // namespace trellway
