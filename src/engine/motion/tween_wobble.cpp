// Punches and shakes: tweens that add a passing offset to a value instead of owning it.

#include <cmath>
#include <vector>

#include "engine/motion/tween_state.h"
#include "engine/per_run.h"
#include "engine/random.h"

namespace trellway {
namespace {

enum class Channel { Position, Scale, Rotation };

// One value of one object, shared by all the wobbles on it.
class WobbledValue {
 public:
  // Members are initialised in declaration order and Read() uses object and channel, so both must
  // stay declared above base.
  WobbledValue(Object* object, Channel channel) : object(object), channel(channel), base(Read()), written(base) {}

  // Wobbles on the same object and channel get the same value, so their offsets add up over one
  // base. The list holds weak pointers, so a value lasts only while a wobble keeps it.
  static std::shared_ptr<WobbledValue> Of(Object* object, Channel channel) {
    static PerRun<std::vector<std::weak_ptr<WobbledValue>>> inUse;
    std::erase_if(*inUse, [](const auto& each) { return each.expired(); });
    for (const auto& each : *inUse) {
      if (auto value = each.lock(); value->object == object && value->channel == channel) return value;
    }
    auto value = std::make_shared<WobbledValue>(object, channel);
    inUse->push_back(value);
    return value;
  }

  // Takes a change, not a whole offset, so that each wobble moves only its own share. Say base is
  // 100 and offset 5, and other code sets 200: a Shift by 2 then gives base 200, offset 7 and 207
  // on the object.
  void Shift(const Vec2& change) {
    // Whatever else has set the value meanwhile decides where it comes to rest.
    if (Read() != written) base = Read();
    offset += change;
    // Many small changes leave rounding errors, which would keep the value slightly off its base.
    if (glm::length(offset) < kRestDistance) offset = {};
    written = base + offset;
    Write(written);
  }

 private:
  Vec2 Read() const {
    if (channel == Channel::Rotation) return {object->LocalRotation(), 0};
    return channel == Channel::Scale ? object->LocalScale() : object->AnchoredPosition();
  }

  // Reads the value back into the caller's variable, because Shift compares it with the next
  // Read(). A rotation shake has a y part that Read() reports as 0; without the read-back that
  // would pass for an outside change.
  void Write(Vec2& value) {
    if (channel == Channel::Position) object->SetAnchoredPosition(value);
    if (channel == Channel::Scale) object->SetLocalScale(value);
    if (channel == Channel::Rotation) object->SetLocalRotation(value.x);
    value = Read();
  }

  Ref<Object> object;
  Channel channel;
  Vec2 base;
  Vec2 written;
  Vec2 offset;
};

// Passes through the given offsets at even steps, from rest and back to rest.
Tween Wobble(Object* object, Channel channel, double seconds, std::vector<Vec2> path) {
  struct Progress {
    std::shared_ptr<WobbledValue> value;
    Vec2 shown;

    void Show(const Vec2& offset) { value->Shift(offset - std::exchange(shown, offset)); }
  };
  path.insert(path.begin(), Vec2{});
  path.emplace_back();
  const auto progress = std::make_shared<Progress>();
  const auto apply = [progress, path = std::move(path)](double t) {
    const double place = Clamp01(t) * static_cast<double>(path.size() - 1);
    // At t = 1 place is the last index, so step is held one below it to keep step + 1 in the path.
    // With 5 points, t = 0.6 gives place 2.4: step 2, 0.4 of the way.
    const std::size_t step = std::min(static_cast<std::size_t>(place), path.size() - 2);
    progress->Show(Lerp(path[step], path[step + 1], Eased(Ease::InOutSine, place - static_cast<double>(step))));
  };
  // The value is looked up when the tween begins, so a new base is read then and not at creation.
  // The ease is linear because each step is eased on its own.
  return detail::TweenState::Play(
             object, seconds, [=] { progress->value = WobbledValue::Of(object, channel); }, apply,
             [=] { progress->Show({}); })
      .SetEase(Ease::Linear);
}

// At least 2, so that a path has a point away from rest.
int SwingCount(double seconds, int vibrato) { return std::max(static_cast<int>(seconds * vibrato), 2); }

std::vector<Vec2> PunchPath(const Vec2& amount, double seconds, int vibrato, double elasticity) {
  const int swings = SwingCount(seconds, vibrato);
  std::vector<Vec2> path;
  for (int i = 0; i + 1 < swings; ++i) {
    const double left = 1 - static_cast<double>(i) / swings;
    path.push_back(amount * (i % 2 == 0 ? left : -left * Clamp01(elasticity)));
  }
  return path;
}

// Each heading turns half round, give or take randomness, while the strength fades: 8 with 4
// swings gives 8, 6 and 4.
std::vector<Vec2> ShakePath(double seconds, double strength, int vibrato, double randomness) {
  const int swings = SwingCount(seconds, vibrato);
  std::vector<Vec2> path;
  double direction = Random::Looks().Between(0, 360);
  for (int i = 0; i + 1 < swings; ++i) {
    path.push_back(Heading(direction) * (strength * (1 - static_cast<double>(i) / swings)));
    direction += 180 + Random::Looks().Between(-randomness, randomness);
  }
  return path;
}

}  // namespace

Tween Tween::PunchPosition(Object* object, const Vec2& amount, double seconds, int vibrato, double elasticity) {
  return Wobble(object, Channel::Position, seconds, PunchPath(amount, seconds, vibrato, elasticity));
}

Tween Tween::PunchScale(Object* object, const Vec2& amount, double seconds, int vibrato, double elasticity) {
  return Wobble(object, Channel::Scale, seconds, PunchPath(amount, seconds, vibrato, elasticity));
}

Tween Tween::PunchRotation(Object* object, double degrees, double seconds, int vibrato, double elasticity) {
  return Wobble(object, Channel::Rotation, seconds, PunchPath({degrees, 0}, seconds, vibrato, elasticity));
}

Tween Tween::ShakePosition(Object* object, double seconds, double strength, int vibrato, double randomness) {
  return Wobble(object, Channel::Position, seconds, ShakePath(seconds, strength, vibrato, randomness));
}

Tween Tween::ShakeScale(Object* object, double seconds, double strength, int vibrato, double randomness) {
  return Wobble(object, Channel::Scale, seconds, ShakePath(seconds, strength, vibrato, randomness));
}

Tween Tween::ShakeRotation(Object* object, double seconds, double strength, int vibrato, double randomness) {
  return Wobble(object, Channel::Rotation, seconds, ShakePath(seconds, strength, vibrato, randomness));
}

}  // namespace trellway
