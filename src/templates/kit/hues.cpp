/*
 * Turns a hue into the sprite variant and the lettering that go with it. Both lookups share one
 * table, so a button's drawing and its caption's outline cannot come from different hues.
 */
#include "templates/kit/hues.h"

#include <array>
#include <string>

namespace trellway::kit {
namespace {

struct HueEntry {
  std::string_view suffix;
  Color outline;
};

// In the order of theme::Hue.
constexpr std::array<HueEntry, 8> kHues{{{"_green", Color::Hex(0x0f6a1c)},
                                         {"_pink", Color::Hex(0x9c1a5b)},
                                         {"_blue", Color::Hex(0x0c3f9c)},
                                         {"_orange", Color::Hex(0x9c3800)},
                                         {"_purple", Color::Hex(0x4a0e86)},
                                         {"_red", Color::Hex(0x820726)},
                                         {"_grey", Color::Hex(0x594c66)},
                                         {"_gold", Color::Hex(0x9a5208)}}};

// The hue's number is the index, so a hue added in the middle of the enum shifts the colours of
// those after it. One past the table's end throws instead of reading beyond it.
const HueEntry& EntryOf(theme::Hue hue) { return kHues.at(static_cast<std::size_t>(hue)); }

}  // namespace

// "button" in green becomes "button_green", so a sprite of that name has to exist.
Sprite InHue(std::string_view drawing, theme::Hue hue) {
  return Sprite(std::string(drawing).append(EntryOf(hue).suffix));
}

theme::TextLook LookOn(theme::Hue hue, double size) { return {size, kWhite, EntryOf(hue).outline}; }

}  // namespace trellway::kit
