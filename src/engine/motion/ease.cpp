#include "engine/motion/ease.h"

#include <array>
#include <cmath>

#include "engine/math.h"

namespace trellway {
namespace {

double Back(double t) {
  constexpr double kOvershoot = 1.70158;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double Elastic(double t) {
  constexpr double kPeriod = 0.3;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolic hops, each twice as long and four times as high as the one before; the last ends at its peak.
double Bounce(double t) {
  constexpr double kSpan = 2.75;
  const double x = t * kSpan;
  double start = 0;
  double halfWidth = 0.125;
  while (x > start + 2 * halfWidth) {
    start += 2 * halfWidth;
    halfWidth *= 2;
  }
  const double fromPeak = x - start - halfWidth;
  return halfWidth * halfWidth - fromPeak * fromPeak;
}

// The ease-in curve of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr std::array<double (*)(double), 10> kEaseIn{
    [](double t) { return 1 - std::cos(t * kPi / 2); },
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

double Eased(Ease ease, double t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
  const auto in = kEaseIn.at(index / kFormCount);
  switch (index % kFormCount) {
    case kIn:
      return in(t);
    case kOut:
      return 1 - in(1 - t);
    default:
      return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace trellway
