// The base of the level tests: every one starts with an empty store and the same seed.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/per_run.h"
#include "engine/random.h"
#include "level/map_data.h"

namespace trellway {

class LevelTest : public testing::Test {
 protected:
  LevelTest() {
    ResetPerRunData();
    Random::Seed(1);
  }
  ~LevelTest() override { ResetPerRunData(); }
};

// A sub-board read from a record that has only this one field.
inline MapBoardData BoardWith(std::string PacketGameMapData::* field, std::string_view text) {
  PacketGameMapData record;
  record.gid = 7;
  record.mid = 2;
  record.*field = text;
  return MapBoardData(record);
}

inline MapBoardData BoardOfCells(std::string_view cells) { return BoardWith(&PacketGameMapData::board_data, cells); }

}  // namespace trellway
