// The colours, text styles and standard sizes that every screen shares.
#pragma once

#include "engine/color.h"
#include "engine/math.h"

namespace trellway::theme {

constexpr Color kInk = Color::Hex(0x6b3a1e);
constexpr Color kSoftInk = Color::Hex(0xa8744a);
constexpr Color kCream = Color::Hex(0xfff6e3);
constexpr Color kGold = Color::Hex(0xffd93b);
constexpr Color kBerry = Color::Hex(0xd42f7f);
constexpr Color kPlum = Color::Hex(0x5c1245);
constexpr Color kGood = Color::Hex(0x178a1f);
constexpr Color kAlert = Color::Hex(0xf01f3d);
constexpr Color kVeil = Color::Hex(0x23082e, 0.72);  // Behind a popup.

// The colours that buttons come in. Ribbons, badges, tags and gauges come in some of them: see their builders.
enum class Hue { Green, Pink, Blue, Orange, Purple, Red, Grey, Gold };

// A text is light with a dark outline where it lies on a picture, and dark with none where it lies on cream.
struct TextLook {
  double size;
  Color color;
  Color outline = kClear;

  constexpr TextLook Sized(double newSize) const { return {newSize, color, outline}; }
  constexpr TextLook Tinted(Color newColor) const { return {size, newColor, outline}; }
};

constexpr TextLook kBody{30, kInk};
constexpr TextLook kSmall{22, kSoftInk};
constexpr TextLook kHeading{40, kBerry};
constexpr TextLook kOutlined{34, kWhite, kPlum};
constexpr TextLook kNumber{56, kWhite, kPlum};
constexpr TextLook kGoldNumber{56, kGold, kInk};

constexpr double kPanelWidth = 620;
constexpr Vec2 kButtonSize{300, 100};
constexpr Vec2 kSmallButtonSize{190, 76};
constexpr double kRoundButtonSize = 88;

}  // namespace trellway::theme
