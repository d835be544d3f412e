// The check that a level survives being stored.
#pragma once

#include "level/map_data.h"

namespace trellway {

// The level as the game would load it from the records that a save would write; the store is left as it was. Throws
// LevelFormatError when it could not be loaded.
MapData ReadBack(const MapData& level);

}  // namespace trellway
