/*
 * Edits the level's collect goals in `MapData::main`. Input handlers write to the goal's record
 * and then call `Refresh`, which redraws all rows from the records, so the widgets never become
 * the source of truth. The panel's own state is the selected index: it decides which goal a
 * pressed block code lands in and whether the block lists are shown.
 */
#include "editor/panels/map_tool_main_menu_collect.h"

#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_top_menu.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

MapDataCollectBlock& GoalAt(int index) { return MapData::main->collectBlocks.at(index); }

// A kind without a case here counts nothing, so the auto-set leaves such a goal's count as it was.
bool CountsTowards(CollectBlockType kind, const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  switch (kind) {
    case CollectBlockType::RescueGingerMan:
      return board.rescueGinerManSize[cell] != RescueGingerManSize::Null;
    case CollectBlockType::RockCandy:
      return board.rockCandyTile[cell] >= 1;
    case CollectBlockType::Crunky:
      return IsBetween(block, IBlockType::Crunky_HP1, IBlockType::Crunky_HP3);
    case CollectBlockType::ChocolateJail:
      return block == IBlockType::ChocolateJail;
    case CollectBlockType::Jelly:
      return !board.jellyTile[cell];
    case CollectBlockType::DiggingCandy:
      return IsBetween(block, IBlockType::Digging_HP1_Collect, IBlockType::Digging_HP3_Collect);
    default:
      return false;
  }
}

}  // namespace

void MapToolMainMenuCollect::Refresh() {
  const MapToolManager* editor = MapToolManager::Instance();
  for (int index = 0; index < MapData::MaxCollect; ++index) {
    const MapDataCollectBlock& goal = GoalAt(index);
    ShowNumber(goals[index].InputCollectCount, goal.count);
    ShowIcon(goals[index].ImageBlock, editor->GetBlockSprite(goal.blockType),
             kWhite.WithAlpha(goal.count != 0 ? 1 : kUnusedAlpha));
    goals[index].frame->color = index == selectedBlockIndex ? kEditorRed : kWhite;
  }
  const bool isChoosing = selectedBlockIndex != kNone;
  ObjListSelectCollectBlock->SetActive(isChoosing);
  ObjListSelectRescueBear->SetActive(isChoosing && GoalAt(selectedBlockIndex).blockType == "RB");
  editor->topMenu->RefreshCollect();
}

void MapToolMainMenuCollect::Reset() { Select(kNone); }

void MapToolMainMenuCollect::Select(int index) {
  // The new index is stored before the old toggle goes off. If that reaches
  // `OnChangedToggleBlocks`, the old index no longer matches the selection and nothing happens;
  // the other way round it would call `Select(kNone)` in the middle of this call.
  const int previous = std::exchange(selectedBlockIndex, index);
  if (previous != kNone && previous != index) goals[previous].ToggleCollectBlock->SetOn(false);
  Refresh();
}

void MapToolMainMenuCollect::OnChangedToggleBlocks(int index) {
  if (goals.at(index).ToggleCollectBlock->IsOn()) return Select(index);
  // Only the selected goal's own toggle can clear the selection by going off.
  if (index == selectedBlockIndex) Select(kNone);
}

void MapToolMainMenuCollect::OnPressSelectBlock(const std::string& code) {
  if (selectedBlockIndex == kNone) return;
  if (code == "X") {
    // Replaces the whole record, count included, while choosing another block below keeps the
    // count.
    GoalAt(selectedBlockIndex) = {};
  } else if (Input::Held(Key::LeftShift)) {
    OpenSearchPage("collect", code);
  } else {
    GoalAt(selectedBlockIndex).blockType = code;
  }
  Refresh();
}

void MapToolMainMenuCollect::OnChangedInputText(int index) {
  MapDataCollectBlock& goal = GoalAt(index);
  // No goal asks for less than nothing: a count below 0 is refused like a text that is no number.
  if (const auto count = ParseInt(goals[index].InputCollectCount->GetText()); count && *count >= 0) {
    // A goal without a block holds no count: typing 5 there stores 0.
    goal.count = goal.blockType.empty() ? 0 : *count;
  }
  Refresh();
}

void MapToolMainMenuCollect::OnPressControlCountButton(std::string_view buttonName) {
  const StepButton button(buttonName);
  MapDataCollectBlock& goal = GoalAt(button.row);
  // A count of 3 with a step of -5 ends at 0, not -2.
  if (!goal.blockType.empty()) goal.count = std::max(goal.count + button.step, 0);
  Refresh();
}

void MapToolMainMenuCollect::OnPressCollectAutoSet(int index) {
  MapDataCollectBlock& goal = GoalAt(index);
  const auto count = std::ranges::count_if(MapToolManager::Instance()->SlotsInfo, [&goal](const MapToolSlot& slot) {
    return !slot.IsNull() && CountsTowards(goal.GetCollectBlockType(), EditedBoard(), slot.boardPosition);
  });
  // Finding nothing keeps the old count instead of zeroing the goal.
  if (count > 0) goal.count = static_cast<int>(count);
  Refresh();
}

}  // namespace trellway
