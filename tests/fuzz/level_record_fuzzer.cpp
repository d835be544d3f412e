// Feeds the level reader any text. It must refuse it with a LevelFormatError, or give a level that fills and writes.
#include <cstdint>

#include "engine/per_run.h"
#include "level/map_data.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// One field a line, so that no mutation is spent on the JSON round them.
void StoreLevel(std::string_view input) {
  const auto lines = Split(input, '\n');
  auto next = [&lines, index = std::size_t{0}]() mutable {
    return std::string(index < lines.size() ? lines[index++] : "");
  };

  PacketGameLevelData level;
  level.gid = 1;
  level.game_mode = ParseIntOrZero(next());
  level.map_count = ParseIntOrZero(next());
  level.collect_data = next();
  level.map_mode = next();

  PacketGameMapData board;
  board.gid = 1;
  for (std::string* field : {&board.board_data, &board.drop, &board.drop_block_prob, &board.map_param, &board.moving,
                             &board.road, &board.rotation}) {
    *field = next();
  }
  std::vector boards(2, board);
  boards[0].mid = 1;
  boards[1].mid = 2;

  MapData::ReceiveServerGameData({level});
  MapData::ReceiveServerMapData(boards);
}

void PlayAndWrite(MapData& level) {
  const PacketGameLevelData record(level);
  const std::shared_ptr<MapBoardData> board = level.CurrentMapBoardData();
  const PacketGameMapData boardRecord(level.gid, 1, level.target, *board);
  board->InitForGamePlay();
  board->FirstChipGeneration();
  board->AddChipTypeInRandomList(board->dicGeneratorSpecialDropBlock);
}

}  // namespace
}  // namespace trellway

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trellway;
  StoreLevel({reinterpret_cast<const char*>(data), size});
  if (!MapData::TryLoadMain(1)) PlayAndWrite(*MapData::main);
  ResetPerRunData();
  return 0;
}
