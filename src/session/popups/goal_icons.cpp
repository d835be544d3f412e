/*
 * Gathers the goals of the level with their pictures and fills the popup entries that show them.
 * GoalsOfLevel loads the pictures, the SetData methods take one that is already loaded, and
 * UpdateTargetCount switches an entry between open and done.
 */
#include "session/popups/goal_icons.h"

#include "data/localizing_string_manager.h"
#include "engine/diagnostics/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/collect_icon.h"

namespace trellway {
namespace {

constexpr double kDoneIconScale = 1.3;
constexpr double kOpenIconScale = 1.6;

}  // namespace

std::vector<ShownGoal> GoalsOfLevel() {
  std::vector<ShownGoal> goals;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType kind = goal.GetCollectBlockType();
    if (kind == CollectBlockType::Null) continue;
    goals.push_back({kind, goal.count, LoadCollectIcon(CPanelGameUI::GetCollectIconNormalBlockName(goal.blockType))});
  }
  // A goal whose picture cannot be loaded is dropped, since its entry would have nothing to show.
  // The count is not looked at.
  std::erase_if(goals, [](const ShownGoal& goal) { return !goal.icon; });
  return goals;
}

void CollectBlockOnlyIcon::SetData(CollectBlockType /*collectType*/, const Sprite& targetSprite) {
  ImageTarget->sprite = targetSprite;
}

void CollectBlockByGameOver::SetData(CollectBlockType /*collectType*/, int remainCount, int targetCount,
                                     const Sprite& targetSprite) {
  ObjCheck->SetActive(false);
  ImageTarget->sprite = targetSprite;
  UpdateTargetCount(remainCount, targetCount);
}

void CollectBlockByGameOver::UpdateTargetCount(int remainCount, int targetCount) {
  // With 5 and 12 the text reads 5 /12, the 5 in red, and the icon is scaled to 1.6. A targetCount
  // of 0 shows the check, hides the text and scales the icon to 1.3.
  const bool isDone = targetCount <= 0;
  ObjCheck->SetActive(isDone);
  TextTargetCount->Owner()->SetActive(!isDone);
  TextTargetCount->SetText(fmt::format("<color=#ff0000ff>{0} </color>/{1}", remainCount, targetCount));
  ImageTarget->Owner()->SetLocalScale(isDone ? kDoneIconScale : kOpenIconScale);
}

void CollectBlockByGameOver::SetDataForTreasure(int remainCount, int /*targetCount*/) {
  // Touches the header alone; check, count and icon stay as they were.
  TextTreasureHeader->SetText(LocalizingStringManager::Formatted("{0}  more", remainCount));
}

}  // namespace trellway
