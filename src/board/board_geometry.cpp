/*
 * Turns a side into a flat vector from its offsets on both axes.
 */
#include "board/board_geometry.h"

#include "shell/util/utils.h"

namespace trellway {

Vec3 SideVector(Side side) { return {Utils::SideOffsetX(side), Utils::SideOffsetY(side), 0}; }

}  // namespace trellway
