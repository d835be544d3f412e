// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

#include "engine/math.h"

namespace trellway {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(double red, double green, double blue, double alpha = 1)
      : r(static_cast<float>(red)),
        g(static_cast<float>(green)),
        b(static_cast<float>(blue)),
        a(static_cast<float>(alpha)) {}

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
  }
  // From 0xRRGGBB.
  static constexpr Color Hex(std::int32_t rgb, double alpha = 1) {
    return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).WithAlpha(alpha);
  }

  constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kClear{0, 0, 0, 0};

// A channel as a byte: anything below 0, and NaN, becomes 0, and anything above 1 becomes 255.
inline std::uint8_t ToByte(float channel) {
  const float saturated = channel > 0 ? (channel < 1 ? channel : 1) : 0;
  // Rounded half up, as std::lround does for what is not negative, but with no call: a double adds the half exactly.
  return static_cast<std::uint8_t>(static_cast<double>(saturated * 255) + 0.5);
}

constexpr Color Lerp(const Color& from, const Color& to, double t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace trellway
