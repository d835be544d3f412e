// The eight directions from a cell to its neighbours; rows grow upward.
#pragma once

namespace trellway {

enum class Side { Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft };

}  // namespace trellway
