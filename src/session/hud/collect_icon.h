// The pictures that stand for collect goals, in the HUD and in popups.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"

namespace trellway {

// A goal's icon is asked for by this prefix and its goal code.
constexpr std::string_view kCollectIconFolder = "UI/CollectIcon/";

// No sprite for a path that names no goal. The pictures differ in size, so show them with `preserveAspect`.
Sprite LoadCollectIcon(std::string_view path);

}  // namespace trellway
