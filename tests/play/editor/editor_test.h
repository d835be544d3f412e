// The fixture of the editor's scenarios: the editor on the local server, worked with the mouse and the keys.
#pragma once

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "engine/ui/event_system.h"
#include "server/local_server.h"
#include "support/game_test.h"

namespace trellway {

class EditorTest : public GameTest {
 protected:
  using Names = std::initializer_list<std::string_view>;
  using Cells = std::initializer_list<BoardPosition>;

  EditorTest() {
    options.editor = true;
    UseLocalServer();
  }

  // Starts on level 1 of a server that holds only these.
  void Open(const std::vector<LevelBuilder>& levels = {LevelBuilder::RandomBoard().Goal("N1", 20)}) {
    nlohmann::json game = nlohmann::json::array();
    nlohmann::json map = nlohmann::json::array();
    for (const LevelBuilder& level : levels) {
      const auto records = nlohmann::json::parse(level.Json());
      game.push_back(records["game"][0]);
      map.insert(map.end(), records["map"].begin(), records["map"].end());
    }
    Server().ReplaceTable("game", game);
    Server().ReplaceTable("map", map);
    Settle();
  }

  static constexpr std::array<const char*, 11> kModes{"Score",       "BringDown",       "Trellway",      "RescueVS",
                                                      "RescueMouse", "RescueGingerMan", "BonusRoulette", "BonusScore",
                                                      "Jelly",       "Digging",         "CollectCracker"};

  // Level 9, open in the editor: cells that every mode can play with, and a second board for those that move on.
  void OpenALevelForEveryMode() {
    LevelBuilder level = LevelBuilder::RandomBoard().Gid(9).Goal("N1", 900).Goal("RB", 1).Moves(2);
    level.Cell(0, 0, "?:B1:J:RB21").Cell(4, 4, "O2.1").Cell(5, 4, "RH").Rotating({6, 6}, 3).Gates({0, 8}, {0, 0});
    level.Mode(GoalTarget::Digging).NextBoard({"?:B1 ? ?", "? ? ?", "? ? ?"}).Generators().Gates({0, 2}, {0, 0});
    Open({level});
    Choose("DropDownLevel", "LEVEL 9");
  }

  LocalServer& Server() { return *Game().App().Server(); }
  static MapToolManager& Editor() { return *MapToolManager::Existing(); }

  void Press(Names names) {
    for (const std::string_view name : names) Game().Tap(name);
  }
  static Vec2 PointOf(BoardPosition cell) {
    const Rect rect = EventSystem::VisibleRect(Editor().SlotAt(cell).objParent).value();
    return (rect.min + rect.max) / 2.0;
  }
  // Presses the widgets, and then clicks the cells.
  void Paint(Names names, Cells cells) {
    Press(names);
    for (const BoardPosition cell : cells) Game().Click(PointOf(cell));
  }
  void Choose(std::string_view list, std::string_view option) {
    const std::string row = fmt::format("Option {}", option);
    Game().Tap(list);
    const Vec2 overRows = Input::PointerPosition() - Vec2{0, 80};
    if (!Game().CanTap(row)) Game().Wheel(overRows, 100);
    for (int notch = 0; notch < 40 && !Game().CanTap(row); ++notch) Game().Wheel(overRows, -1);
    Game().Tap(row);
  }
  void Enter(std::string_view field, std::string text) {
    Game().Tap(field);
    Game().Type(std::move(text));
    Game().PressKey(Key::Return);
  }
  void Save() {
    Tap("ButtonSave");
    Tap("ButtonOK");
  }
  // Closes the alarm; false unless one with that text is open.
  bool TakeAlarm(std::string_view text) {
    Settle();
    if (OpenPopupNames() != std::vector<std::string>{"PopupCommonAlarm"} || !Shows(text)) return false;
    Tap("ButtonOK");
    return true;
  }
  void ReopenLevel() { Press({"ButtonNextLevel", "ButtonPrevLevel"}); }

  // The cell's text in a record.
  static std::string Code(int x, int y) { return EditedBoard().GetSlotInfoJsonFormat(x, y, MapData::main->target); }

  // The edited level as a save would store it.
  static nlohmann::json Records() {
    const MapData& level = *MapData::main;
    nlohmann::json records{{"game", PacketGameLevelData(level)}};
    for (int mid = 1; const auto& board : level.listBoardData) {
      records["map"].push_back(PacketGameMapData(level.gid, mid++, level.target, *board));
    }
    return records;
  }
  nlohmann::json StoredRecords(int gid) {
    nlohmann::json records;
    for (const auto& row : Server().Table("game")) {
      if (row["gid"] == gid) records["game"] = row.get<PacketGameLevelData>();
    }
    for (const auto& row : Server().Table("map")) {
      if (row["gid"] == gid) records["map"].push_back(row.get<PacketGameMapData>());
    }
    return records;
  }

  // What is drawn on a cell, bottom to top, without the tile and the plain arrow that all of them have.
  static std::string Drawn(int x, int y) {
    std::vector<std::string> layers;
    for (const Object* layer : Editor().SlotAt({x, y}).objParent->Children()) {
      if (!layer->IsActive() || layer->Name().starts_with("SLOT") || layer->Name() == "DD") continue;
      const auto* label = layer->Get<Text>();
      EXPECT_TRUE(label || layer->ChildCount() > 0) << layer->Name() << " has no picture";
      layers.push_back(label ? label->GetText() : layer->Name());
    }
    return fmt::to_string(fmt::join(layers, " "));
  }
  static std::vector<std::string> Canvas() {
    std::vector<std::string> cells;
    for (const MapToolSlot& slot : Editor().SlotsInfo)
      cells.push_back(Drawn(slot.boardPosition.x, slot.boardPosition.y));
    return cells;
  }
};

}  // namespace trellway
