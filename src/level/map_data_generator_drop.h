// What a generator cell drops: a fixed list, or a weighted table.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "level/board_position.h"
#include "level/kinds/chip_type.h"
#include "level/level_limits.h"

namespace trellway {

struct MapDataDropBlock {
  MapDataDropBlock() = default;
  MapDataDropBlock(ChipType type, int color) : chipColor(color), chipType(type) {}

  bool IsRandom() const { return chipType == ChipType::SimpleChip && chipColor == 0; }
  bool operator==(const MapDataDropBlock&) const = default;

  int chipColor = 0;  // 1 to 6, or 0 for a random one.
  ChipType chipType = ChipType::SimpleChip;
};

struct MapDataDropProbBlock : MapDataDropBlock {
  MapDataDropProbBlock() = default;
  MapDataDropProbBlock(ChipType type, int color, int weight) : MapDataDropBlock(type, color), prob(weight) {}

  bool operator==(const MapDataDropProbBlock&) const = default;

  int prob = 0;  // 0 leaves the entry out.
};

struct MapDataGeneratorDrop {
  MapDataGeneratorDrop() = default;
  MapDataGeneratorDrop(int genX, int genY) : generatorParseX(genX), generatorParseY(genY) {}

  bool IsAllRandomValue() const;
  std::string GetJsonFormat() const;
  bool operator==(const MapDataGeneratorDrop&) const = default;

  std::array<MapDataDropBlock, LevelLimits::MaxDropList> dropBlocks;
  int generatorParseX = 0;
  int generatorParseY = 0;
};

struct MapDataGeneratorSpecialDrop {
  // Entry i of every table stands for code i.
  static constexpr std::array<std::string_view, LevelLimits::MaxDropProbList> blockListNames = {
      "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
      "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

  MapDataGeneratorSpecialDrop() = default;
  MapDataGeneratorSpecialDrop(int genX, int genY) : generatorParseX(genX), generatorParseY(genY) {}

  std::string GetJsonFormat() const;
  bool operator==(const MapDataGeneratorSpecialDrop&) const = default;

  std::array<MapDataDropProbBlock, LevelLimits::MaxDropProbList> dropBlocks;
  int generatorParseX = 0;
  int generatorParseY = 0;
  int totalProb = 0;  // The sum of the weights; only the board's copy of a table keeps it.
};

using GeneratorDropLists = std::map<BoardPosition, MapDataGeneratorDrop>;
using GeneratorSpecialDropTables = std::map<BoardPosition, MapDataGeneratorSpecialDrop>;

}  // namespace trellway
