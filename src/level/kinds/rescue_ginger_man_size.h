// The areas, width by height in cells, that a gingerbread man can cover.
#pragma once

namespace trellway {

enum class RescueGingerManSize {
  Null,
  Size1x2,
  Size2x1,
  Size2x4,
  Size4x2,
  Size3x6,
  Size6x3,
  Size4x8,
  Size8x4,
};

}  // namespace trellway
