// One collect goal of a level.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "level/kinds/collect_block_type.h"

namespace trellway {

struct MapDataCollectBlock {
  MapDataCollectBlock() = default;
  MapDataCollectBlock(std::string type, int n) : blockType(std::move(type)), count(n) {}

  // Null for a text that is no goal code.
  static CollectBlockType GetCollectBlockTypeFromString(std::string_view code);

  CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }
  std::string GetJsonFormat() const;
  bool operator==(const MapDataCollectBlock&) const = default;

  std::string blockType;  // The goal code; empty for a goal that the level does not use.
  int count = 0;
};

}  // namespace trellway
