// Tween: a change played over time. It starts on the next frame, ends exactly on its target, and dies when its
// object is destroyed or pooled.
#pragma once

#include <functional>
#include <memory>

#include "engine/color.h"
#include "engine/event.h"
#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace trellway {

class CanvasGroup;
class Graphic;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

// A cheap handle: dropping it leaves the tween playing, and awaiting it waits until the tween has ended or died.
// The start value is read when the tween begins, after its delay. A null or dead target gives a tween that is over.
class Tween : public detail::Awaitable<Tween> {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(Object* object, const Vec3& to, double seconds);
  static Tween MoveX(Object* object, double to, double seconds);
  static Tween MoveY(Object* object, double to, double seconds);
  static Tween LocalMove(Object* object, const Vec3& to, double seconds);
  static Tween LocalMoveX(Object* object, double to, double seconds);
  static Tween LocalMoveY(Object* object, double to, double seconds);
  static Tween AnchoredMove(Object* object, const Vec2& to, double seconds);
  static Tween SizeDelta(Object* object, const Vec2& to, double seconds);
  static Tween Scale(Object* object, const Vec2& to, double seconds);
  static Tween Scale(Object* object, double to, double seconds) { return Scale(object, Vec2{to, to}, seconds); }
  // The local turn, the short way round.
  static Tween Rotate(Object* object, double toDegrees, double seconds);
  // The local turn as a plain number, so that 3600 from 0 is ten full turns.
  static Tween RotateBeyond360(Object* object, double toDegrees, double seconds);
  static Tween RotateBy(Object* object, double degrees, double seconds);
  static Tween Fade(Graphic* graphic, double alpha, double seconds);
  static Tween Fade(CanvasGroup* group, double alpha, double seconds);
  static Tween Tint(Graphic* graphic, const Color& to, double seconds);
  // Hands `apply` a number that goes from one value to the other, for as long as `object` lives.
  static Tween Value(Object* object, double from, double to, double seconds, std::function<void(double)> apply);

  // A punch swings out by `amount` and rings down to where it began; `vibrato` is its swings a second, and
  // `elasticity` how far, from 0 to 1, it swings to the other side.
  static Tween PunchPosition(Object* object, const Vec2& amount, double seconds, int vibrato = 10,
                             double elasticity = 1);
  static Tween PunchScale(Object* object, const Vec2& amount, double seconds, int vibrato = 10, double elasticity = 1);
  static Tween PunchRotation(Object* object, double degrees, double seconds, int vibrato = 10, double elasticity = 1);
  // A shake jitters by up to `strength`, fading out; `randomness` is how many degrees a jolt may stray from going
  // straight back. Punches and shakes add to whatever else changes the object, so overlapping ones leave no drift.
  static Tween ShakePosition(Object* object, double seconds, double strength, int vibrato = 10, double randomness = 90);
  static Tween ShakeScale(Object* object, double seconds, double strength, int vibrato = 10, double randomness = 90);
  static Tween ShakeRotation(Object* object, double seconds, double strength, int vibrato = 10, double randomness = 90);

  // An empty timeline that lives as long as `object`. Fill it in the frame it is made, with tweens just made.
  static Tween Sequence(Object* object);
  Tween Append(const Tween& next) const;
  // Starts together with the one appended last.
  Tween Join(const Tween& alongside) const;
  Tween Insert(double atSeconds, const Tween& tween) const;
  Tween AppendInterval(double seconds) const;
  Tween AppendCallback(const Entity* owner, Action action) const;

  // The default is OutQuad; a sequence plays its parts by their own eases.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(double seconds) const;
  // Plays `passes` times in all, or kForever.
  Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
  Tween IgnoreTimeScale() const;
  Tween OnUpdate(const Entity* owner, Action action) const;
  Tween OnComplete(const Entity* owner, Action action) const;

  bool IsPlaying() const;
  // Stops where it is, with no callback; a punch or a shake takes its offset back.
  void Kill() const;
  // Jumps to the end and runs the callback.
  void Complete() const;
  // Kills every tween of this object, but not those of its children.
  static void KillAll(const Object* object);

  detail::Wait ToWait() const;

 private:
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}
  friend struct detail::TweenState;

  std::shared_ptr<detail::TweenState> state;
};

}  // namespace trellway
