// The direction in which chips fall out of a cell.
#pragma once

namespace trellway {

enum class DropDirection { Down, Right, Left, Up };

}  // namespace trellway
