#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/diagnostics/log.h"
#include "level/map_data.h"
#include "platform/platform.h"
#include "session/game_main.h"
#include "session/scene_game.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

Vec2 Driver::PointOfCell(BoardPosition cell) {
  if (!IsInLevel()) throw DriverError("no level is being played");
  if (!ViewOfCell(cell)) throw DriverError(fmt::format("there is no cell ({}, {})", cell.x, cell.y));
  return CellOnScreen(cell);
}

// Until then the tables, the levels among them, may still be replaced by the server's.
void Driver::FinishStartUp() {
  const auto* scenes = SceneControlManager::Instance();
  const bool finished = WaitUntil([scenes] {
    return scenes->CurrentSceneType > SceneType::FirstLoad && !scenes->IsLoadingScene && Platform::Current().IsIdle();
  });
  if (!finished) throw DriverError("the game is still loading");
}

namespace {

// Each record must be a JSON object, as the game's own tables are.
template <class Record>
std::vector<Record> RecordsOf(const nlohmann::json& records, const char* key) {
  std::vector<Record> list;
  for (const nlohmann::json& record : records[key]) {
    if (!record.is_object())
      throw DriverError(fmt::format(R"("{}" holds {}, which is not a record)", key, record.dump()));
    list.push_back(record.get<Record>());
  }
  return list;
}

}  // namespace

void Driver::LoadLevels(const std::string& json) {
  const auto records = nlohmann::json::parse(json, nullptr, false);
  const auto has = [&](const char* key) { return records.contains(key) && records[key].is_array(); };
  if (!has("game") || !has("map")) throw DriverError(R"(the levels are not of the form {"game":[...],"map":[...]})");
  const auto levels = RecordsOf<PacketGameLevelData>(records, "game");
  const auto boards = RecordsOf<PacketGameMapData>(records, "map");

  FinishStartUp();
  MapData::dicServerGameData().clear();
  MapData::dicArrayServerMapData().clear();
  MapData::ReceiveServerGameData(levels);
  MapData::ReceiveServerMapData(boards);
}

void Driver::StartLevel(int gid) {
  FinishStartUp();
  // Where the game would show the player an alarm, the script is told why.
  if (const auto error = MapData::TryLoadMain(gid)) throw DriverError(*error);
  auto* popups = PopupManager::Instance();
  auto* scenes = SceneControlManager::Instance();
  popups->CloseAllPopup();
  SceneGame::PlayLevel(gid);

  const bool started = WaitUntil([&] {
    if (scenes->IsLoadingScene) return false;
    if (popups->CurrentPopupType == PopupType::PopupLiteTutorial) popups->CurrentPopup->OnEventClose();
    // A board that is left at once is gone for a frame before its successor is built.
    const bool isSettledIn = IsInLevel() || scenes->CurrentSceneType != SceneType::Game;
    return popups->CurrentPopupType != PopupType::PopupGameMessageStart && isSettledIn;
  });
  if (!started || !IsInLevel()) throw DriverError(fmt::format("level {} did not start", gid));
}

void Driver::Play(int gid) {
  StartLevel(gid);
  Settle();
}

void Driver::Swap(BoardPosition from, BoardPosition to) {
  if (std::abs(std::int64_t{from.x} - to.x) + std::abs(std::int64_t{from.y} - to.y) != 1) {
    throw DriverError("the cells are not neighbours");
  }
  const Vec2 start = PointOfCell(from);
  Drag(start, PointOfCell(to));
}

void Driver::TapCell(BoardPosition cell) { Click(PointOfCell(cell)); }

void Driver::TapBooster(std::string_view kind) {
  Tap(fmt::format("Booster{}", kind));
  Wait(2 * GameMain::kSettleSeconds);  // An armed booster first makes sure that the board is still.
}

}  // namespace trellway
