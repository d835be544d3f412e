// What the kit's builders need to know about a hue.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"
#include "templates/kit/theme.h"

namespace trellway::kit {

// The variant of a drawing, such as "button" in green.
Sprite InHue(std::string_view drawing, theme::Hue hue);
// White lettering for a surface of that hue.
theme::TextLook LookOn(theme::Hue hue, double size);

}  // namespace trellway::kit
