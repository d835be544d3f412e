/*
 * Turns a Motion into keyframes on a new Animator. AddMotion picks a length and a set of keys,
 * Timeline stretches those keys from fractions to seconds and shifts them by the delay, and Swings
 * works out the keys for rocking. The motions that play once take their length from the caller,
 * while the looping ones have fixed periods and ignore it.
 */
#include "engine/motion/animator.h"
#include "templates/effects/effect.h"

namespace trellway {
namespace {

// An upper limit, not a fixed length: an effect of 0.6 seconds pops in 0.2, one of 0.15 in 0.15.
constexpr double kPopSeconds = 0.2;

// Keys are written as fractions of the motion's length.
class Timeline {
 public:
  Timeline(Object* object, double seconds, double delay)
      : object(object), state(object->Add<Animator>()->AddState("Play")), seconds(seconds), delay(delay) {}

  Timeline& Track(Animated property, std::vector<Keyframe> keys) {
    // With a delay of 0.25 and a length of 0.2, a key at 0.3 lands at 0.25 + 0.06 = 0.31 seconds.
    for (Keyframe& key : keys) key.time = delay + key.time * seconds;
    // Holds the first value through the delay, so that a delayed Appear stays at scale 0 until its
    // turn. Without a delay the first key is at 0 already. The list must not be empty, as its
    // front is read.
    if (delay > 0) keys.insert(keys.begin(), {0, keys.front().value});
    state.Track(object, property, std::move(keys));
    return *this;
  }
  void Loop() { state.Loop(); }

 private:
  Object* object;
  AnimatorState& state;
  double seconds;
  double delay;
};

// Swings to both sides, by an amount that goes from `first` to `last`, and ends in the middle.
std::vector<Keyframe> Swings(int count, double first, double last) {
  std::vector<Keyframe> keys{{0, 0}};
  for (int swing = 1; swing < count; ++swing) {
    const double part = static_cast<double>(swing) / count;
    // Odd swings go to the negative side. With 4 swings from 18 to 2 the keys are 0, -14, 10, -6,
    // 0: the amounts `first` and `last` themselves are not reached.
    keys.push_back({part, Lerp(first, last, part) * (swing % 2 == 0 ? 1 : -1)});
  }
  keys.push_back({1, 0});
  return keys;
}

int SwingsIn(double seconds) { return std::max(4, static_cast<int>(seconds / 0.06)); }

}  // namespace

void AddMotion(Object* object, Motion motion, double seconds, double delay) {
  using enum Animated;
  const auto over = [&](double length) { return Timeline(object, length, delay); };
  switch (motion) {
    case Motion::Still:
      // No Timeline is made, so a still object gets no Animator.
      break;
    case Motion::Pop:
      over(std::min(seconds, kPopSeconds)).Track(Scale, {{0, 1}, {0.3, 1.25, Ease::OutQuad}, {1, 0, Ease::InCubic}});
      break;
    case Motion::Appear:
      over(seconds).Track(Scale, {{0, 0}, {0.45, 1.4, Ease::OutCubic}, {0.75, 0.92}, {1, 1}});
      break;
    case Motion::Spread:
      over(seconds).Track(Scale, {{0, 0}, {1, 1, Ease::OutCubic}});
      break;
    case Motion::Charge:
      // The growth takes 97% of the time and the collapse the last 3%, which is 0.03 seconds out
      // of 1. The swings widen from 2 towards 12 meanwhile.
      over(seconds)
          .Track(Scale, {{0, 1}, {0.97, 1.6, Ease::OutSine}, {1, 0, Ease::Linear}})
          .Track(Rotation, Swings(SwingsIn(seconds), 2, 12));
      break;
    case Motion::Squash:
      over(seconds)
          .Track(ScaleX, {{0, 1}, {0.25, 1.25}, {0.45, 0.85}, {0.7, 1.06}, {1, 1}})
          .Track(ScaleY, {{0, 1}, {0.25, 0.72}, {0.45, 1.22}, {0.7, 0.95}, {1, 1}});
      break;
    case Motion::Shudder:
      over(seconds).Track(Rotation, Swings(SwingsIn(seconds), 18, 2));
      break;
    case Motion::Sink:
      over(seconds)
          .Track(Y, {{0, 0}, {0.4, -20}, {0.8, 14, Ease::OutQuad}, {1, 0}})
          .Track(Scale, {{0, 1}, {0.4, 0.7}, {0.8, 1.25}, {1, 1}});
      break;
    case Motion::Tumble:
      over(seconds)
          .Track(X, {{0, 0}, {1, 46, Ease::Linear}})
          .Track(Y, {{0, 0}, {0.3, 40, Ease::OutQuad}, {1, -130, Ease::InQuad}})
          .Track(Rotation, {{0, 0}, {1, -260, Ease::Linear}})
          .Track(Alpha, {{0, 1}, {0.6, 1}, {1, 0}});
      break;
    case Motion::Spin:
      // From here on `seconds` is not used. Each loop ends on its first value or a full turn away
      // from it, so the repeat doesn't jump.
      over(3).Track(Rotation, {{0, 0}, {1, -360, Ease::Linear}}).Loop();
      break;
    case Motion::Roll:
      over(0.55).Track(Rotation, {{0, 0}, {1, -360, Ease::Linear}}).Loop();
      break;
    case Motion::Pulse:
      over(1.1).Track(Scale, {{0, 0.97}, {0.5, 1.05}, {1, 0.97}}).Loop();
      break;
    case Motion::Sway:
      over(1.3).Track(Rotation, {{0, -6}, {0.5, 6}, {1, -6}}).Loop();
      break;
    case Motion::Hover:
      over(0.29).Track(Y, {{0, 0}, {0.5, 9}, {1, 0}}).Loop();
      break;
  }
}

}  // namespace trellway
