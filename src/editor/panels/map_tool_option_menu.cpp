/*
 * Slides the drawer in and out, starts loading the levels, and copies one level onto another.
 * Copying only remembers the level's number; the data is fetched when `Paste` runs. A paste over
 * unsaved edits first goes through the top menu's question, and `Paste` is then the callback for a
 * yes.
 */
#include "editor/panels/map_tool_option_menu.h"

#include <fmt/format.h>

#include "data/player_data_manager.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_top_menu.h"
#include "engine/motion/tween.h"
#include "engine/screen.h"
#include "services/build_number.h"

namespace trellway {
namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kTabletRatio = 0.75;

}  // namespace

void MapToolOptionMenu::Start() {
  // The drawer starts hidden when height over width is exactly 0.75, as on a 4:3 landscape screen,
  // or on an iPad.
  const bool isCramped = Screen::Height() / Screen::Width() == kTabletRatio || PlayerDataManager::Instance()->IsIPad;
  ViewPanel->SetAnchoredPosition({isCramped ? kHiddenX : kShownX, ViewPanel->AnchoredPosition().y});
  ToggleShowButton->SetOn(!isCramped);
  TextBuildNumber->SetText(BuildNumber::GetSVNRevision());

  MapToolManager* editor = MapToolManager::Instance();
  editor->Reset();
  MapData::MaxEpisode() = 0;
  editor->WaitLoadData();
}

void MapToolOptionMenu::OnPressShowButton(bool show) {
  // Stops a slide still under way, so that two quick presses don't leave two tweens moving the
  // same panel.
  slide.Kill();
  slide = Tween::AnchoredMove(ViewPanel, {show ? kShownX : kHiddenX, ViewPanel->AnchoredPosition().y}, kSlideSeconds);
}

// A paste reads the copied level from the store, so what is copied is the level as it was last saved.
void MapToolOptionMenu::OnPressLevelCopy() {
  clipBoardCopyLevel = MapData::main->gid;
  ButtonLevelPaste->SetInteractable(true);
  MapToolManager* editor = MapToolManager::Instance();
  if (editor->topMenu->HasUnsavedEdits()) {
    return editor->SetMessageLog(
        fmt::format("Level {} was copied as last saved, without its edits that are not saved", clipBoardCopyLevel));
  }
  editor->SetMessageLog(fmt::format("{} 레벨을 클립보드에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolOptionMenu::OnPressLevelPaste() {
  MapToolTopMenu* topMenu = MapToolManager::Instance()->topMenu;
  if (!topMenu->HasUnsavedEdits()) return Paste();
  topMenu->AskToDropEdits(*MapData::main, {this, [this] { Paste(); }});
}

void MapToolOptionMenu::Paste() {
  MapToolManager* editor = MapToolManager::Instance();
  try {
    const auto changeLevel = [editor](int gid) { editor->topMenu->ChangeLevel(gid); };
    // A false result is reported as the copied level never having been saved; a record that cannot
    // be read arrives as a `LevelFormatError` instead.
    if (!MapData::CopyAndPasteGameData(MapData::main->gid, clipBoardCopyLevel, changeLevel)) {
      return ShowEditorError(fmt::format("Level {} must have been saved before it is pasted", clipBoardCopyLevel));
    }
    // Must come after the paste: `ChangeLevel`, handed over as the callback, ends by recording the
    // level as stored and would undo the mark.
    editor->topMenu->MarkUnsaved();
    editor->SetMessageLog(fmt::format("{} 레벨의 맵을 현재 맵에 복사하였습니다.", clipBoardCopyLevel));
  } catch (const LevelFormatError& error) {
    ShowEditorError(error.what());
  }
}

}  // namespace trellway
