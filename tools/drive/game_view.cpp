/*
 * Reads the live game and answers the driver's questions: which widgets can be seen or tapped,
 * whether the board takes a move, whether the game waits for the player, and what is wrong with
 * the board. It keeps no state of its own. IsBoardReady builds on IsInLevel, and IsBoardAtRest on
 * IsBoardReady, while callers of ViewOfCell, StuckDeliveries, CellOnScreen, HoldsTaken and
 * CheckBoard must have made sure of a level first.
 */
#include "drive/game_view.h"

#include <algorithm>
#include <array>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/cells/slot_teleport.h"
#include "board/manager/board_manager.h"
#include "board/moves/control_assistant.h"
#include "chips/bring_down_chip.h"
#include "chips/simple_chip.h"
#include "engine/diagnostics/log.h"
#include "engine/draw/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "level/level_limits.h"
#include "level/map_data.h"
#include "meta/events/wheel_popup.h"
#include "obstacles/blocks/rock_candy.h"
#include "platform/platform.h"
#include "platform/standins/sheet.h"
#include "session/boosters/targeted_booster.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

// Where in a widget to try a tap, as fractions of its size: the middle first, then toward each corner.
constexpr std::array<Vec2, 7> kTapSpots{
    {{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.02, 0.02}, {0.98, 0.98}}};

bool IsControl(const Object* object) {
  const auto* target = object->Get<PointerTarget>();
  return target && target->IsActiveAndEnabled() && !object->Get<ScrollView>();
}

std::string TextOf(const Object* widget) {
  if (const auto* field = widget->Get<InputField>()) return field->GetText();
  const auto* text = widget->GetInChildren<Text>();
  return text ? text->GetText() : "";
}

// Parents come before their children. An object that is not listed itself still has its children
// visited, whereas an inactive child cuts off its whole branch. Plain text is listed too, but as
// not enabled, since TapPoint accepts only controls.
void CollectWidgets(Object* object, std::vector<WidgetView>& widgets) {
  const auto* text = object->Get<Text>();
  if (IsControl(object) || (text && text->IsEnabled() && text->color.a > 0)) {
    if (const auto rect = EventSystem::VisibleRect(object)) {
      widgets.push_back({object, object->Name(), TextOf(object), *rect, TapPoint(object).has_value()});
    }
  }
  for (Object* child : object->Children()) {
    if (child->IsActive()) CollectWidgets(child, widgets);
  }
}

std::string CodeOf(const Chip& chip) {
  const auto* simple = dynamic_cast<const SimpleChip*>(&chip);
  const bool isChameleon = simple && simple->subType == SimpleChipSubType::Chameleon;
  return MapData::GetChipJsonFormat(isChameleon ? ChipType::ChamelonChip : chip.chipType, chip.id + 1);
}

void CheckCell(const Slot& slot, std::vector<std::string>& faults) {
  const auto report = [&](std::string_view fault) {
    faults.push_back(fmt::format("cell ({}, {}) {}", slot.x, slot.y, fault));
  };
  if (slot.isPausingGravity) report("is paused");
  // Both places are flattened to z 0, so a difference in depth is not a fault.
  if (!SamePlace(Vec3{Vec2(slot.Position()), 0}, Vec3{Vec2(BoardManager::main->GetSlotPosition(slot.x, slot.y)), 0})) {
    report("is out of place");
  }
  const Chip* chip = slot.GetChip();
  if (!chip) return;
  if (!chip->Owner()->IsActive()) report("holds a pooled chip");
  if (chip->parentSlot != slot.slotForChip) report("holds a chip that belongs elsewhere");
  if (!SamePlace(Vec3{Vec2(chip->Owner()->Position() - slot.Position()), 0}, Vec3{})) report("has its chip off centre");
  if (slot.slotForChip->MatchAnaliz()) report("has a match left");
}

}  // namespace

std::optional<Vec2> TapPoint(const Object* widget) {
  const auto* selectable = widget->Get<Selectable>();
  if (!EventSystem::Current() || !IsControl(widget) || (selectable && !selectable->IsInteractable()))
    return std::nullopt;
  const auto rect = EventSystem::VisibleRect(widget);
  if (!rect || rect->IsEmpty()) return std::nullopt;
  // A spot counts only if the event system's target there is this very widget, so one that is
  // partly covered can still be tapped. For a rectangle from (100, 200) of size 80 by 40 the first
  // try is (140, 220), the next (120, 210).
  for (const Vec2& spot : kTapSpots) {
    const Vec2 point = rect->min + rect->Size() * spot;
    if (EventSystem::TargetAt(point) == widget) return point;
  }
  return std::nullopt;
}

std::vector<WidgetView> VisibleWidgets() {
  std::vector<WidgetView> widgets;
  CollectWidgets(TreeRoot(), widgets);
  return widgets;
}

std::vector<std::string> OpenPopupNames() {
  std::vector<std::string> names;
  for (const Popup* popup : PopupManager::Instance()->OpenPopups()) names.emplace_back(EnumName(popup->m_PopupType));
  return names;
}

std::string SceneName() { return std::string(EnumName(SceneControlManager::Instance()->CurrentSceneType)); }

// The scene type alone is not enough: the game, its board or the slot group may be null, and the
// order of the tests keeps a null pointer from being followed.
bool IsInLevel() {
  return SceneControlManager::Instance()->CurrentSceneType == SceneType::Game && GameMain::main && BoardManager::main &&
         BoardManager::main->slotGroup;
}

bool IsBoardReady() { return IsInLevel() && !Sheet::Waiting() && GameMain::main->MayPlayerAct(); }

// Stricter than IsBoardReady, which is what Bot asks for before a move. Settle runs CheckBoard
// only when this holds.
bool IsBoardAtRest() {
  if (!IsBoardReady()) return false;
  const GameMain& game = *GameMain::main;
  return game.IsCompletedThrowCollectItem() && !game.isFirstBoardSetting && !game.doingStartCameraTween &&
         !game.IsMovingNextMap;
}

bool IsEndBonusIdle() {
  if (!IsInLevel() || !GameMain::main->isBonusTime || !GameMain::main->CanIWait()) return false;
  const Object* skipArea = CPanelGameUI::Instance()->ObjTouchToSkipEndBonusTime.Get();
  return skipArea && skipArea->IsActive();
}

bool IsBoosterArmed() {
  return std::ranges::any_of(TreeRoot()->GetAllInChildren<TargetedBooster>(), &Booster::onSelect);
}

bool IsWaitingForPlayer() {
  if (Input::HasQueuedEvents()) return false;
  if (const Sheet* sheet = Sheet::Waiting()) return !sheet->leavesByItself;
  const auto* scenes = SceneControlManager::Instance();
  const auto* ui = UIManager::Instance();
  if (scenes->IsLoadingScene || !EventSystem::Current() || ui->IsModalLoading || ui->isWaitingToUpdateForEffect ||
      !Platform::Current().IsIdle()) {
    return false;
  }
  const auto* popups = PopupManager::Instance();
  // Tested before the rule for popups in general, which would count the wheel as waiting even
  // while its button is disabled.
  if (const auto* wheel = dynamic_cast<const WheelPopup*>(popups->CurrentPopup.Get())) return wheel->enableButton;
  // The start message leaves by itself.
  if (popups->CurrentPopup) return popups->CurrentPopupType != PopupType::PopupGameMessageStart;
  // With no popup open, scenes other than the game count as waiting, while a level must have its
  // board at rest or its end bonus ready to be skipped.
  return scenes->CurrentSceneType != SceneType::Game || IsBoardAtRest() || IsEndBonusIdle();
}

PlayResult CurrentResult() {
  // Reaching the target is not yet a win; the result stays None until isGameResult is set.
  if (!IsInLevel() || !GameMain::main->isGameResult) return PlayResult::None;
  return GameMain::main->reachedTheTarget ? PlayResult::Won : PlayResult::Lost;
}

std::optional<CellView> ViewOfCell(BoardPosition cell) {
  const Slot* slot = BoardManager::main->GetSlot(cell);
  // PointOfCell turns this into an error and CellsState into null.
  if (!slot) return std::nullopt;
  CellView view{.jelly = slot->IsPaintedJelly, .milk = slot->IsFilledSweet};
  if (const Chip* chip = slot->GetChip()) view.chip = CodeOf(*chip);
  if (const BlockInterface* block = slot->GetBlock()) {
    view.block = EnumName(block->blockType);
    view.hp = block->PresentLevel();
  }
  if (slot->rockCandy) view.rock = slot->rockCandy->Level();
  return view;
}

// Follows the fall from cell to cell, through a tunnel to its target where there is one, and gives
// false when the path runs out. A path with more steps than the largest grid has cells must have
// visited one twice, so the bound cuts off only circles.
bool LeadsToDropEnd(const Slot* cell) {
  // A fall that runs in a circle never ends.
  for (int steps = 0; cell && steps <= LevelLimits::MaxWidth * LevelLimits::MaxHeight; ++steps) {
    if (cell->bringDownEndSlot) return true;
    const auto* tunnel = cell->Owner()->Get<SlotTeleport>();
    cell = tunnel && tunnel->target ? tunnel->target.Get() : cell->GetNearSlotDropDown();
  }
  return false;
}

int StuckDeliveries() {
  return static_cast<int>(std::ranges::count_if(BoardManager::main->Cells(), [](const Slot* slot) {
    // The cast gives null for an empty cell as well as for another kind of chip, so neither is
    // counted.
    return dynamic_cast<const DeliveredChip*>(slot->GetChip()) && !LeadsToDropEnd(slot);
  }));
}

Vec2 CellOnScreen(BoardPosition cell) {
  return ControlAssistant::main->controlCamera->WorldToScreen(BoardManager::main->GetSlotPosition(cell.x, cell.y));
}

std::string HoldsTaken() {
  std::vector<std::string> holds;
  for (const auto& [name, count] : BusyHold::Taken(*GameMain::main)) {
    holds.push_back(count == 1 ? std::string(name) : fmt::format("{} {}", count, name));
  }
  return holds.empty() ? "none" : fmt::to_string(fmt::join(holds, ", "));
}

std::vector<std::string> CheckBoard() {
  std::vector<std::string> faults;
  const GameMain& game = *GameMain::main;
  if (game.animate != 0 || game.matching != 0 || game.gravity != 0 || game.rolling != 0 || game.isLockDrop) {
    faults.push_back(
        fmt::format("the board is busy: animate {}, matching {}, gravity {}, rolling {}, drops locked {}; held by {}",
                    int{game.animate}, int{game.matching}, int{game.gravity}, int{game.rolling}, bool{game.isLockDrop},
                    HoldsTaken()));
  }
  for (const Slot* slot : BoardManager::main->Cells()) CheckCell(*slot, faults);
  // CheckCell went from cells to their chips; this goes from chips to their cells. It finds a chip
  // with no cell, or one whose cell holds a different chip, which the cell itself would not
  // reveal.
  for (const Chip* chip : TreeRoot()->GetAllInChildren<Chip>()) {
    if (!chip->parentSlot || chip->parentSlot->GetChip() != chip)
      faults.push_back(chip->Owner()->Name() + " is in no cell");
  }
  return faults;
}

}  // namespace trellway
