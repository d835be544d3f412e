/*
 * Turns each kind of change into two functions, one that reads the start value when the tween
 * begins and one that writes the value for a given progress, and hands them to TweenState::Play().
 * The handle's other methods work on that shared state: they change its settings, add parts to it
 * or end it, and do nothing on an empty handle. Each setter returns a handle to the same state, so
 * calls can be chained.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/draw/graphic.h"
#include "engine/motion/tween_state.h"
#include "engine/ui/canvas.h"

namespace trellway {
namespace {

using detail::TweenState;

// Plays from the first to the second value of the pair that `span` gives when the tween begins.
template <class Span, class Set>
Tween Between(Object* object, double seconds, Span span, Set set) {
  // The two functions are stored apart, so the ends live in shared memory: the first fills them in
  // when the tween begins, the second reads them in every step.
  const auto ends = std::make_shared<decltype(span())>();
  return TweenState::Play(
      object, seconds, [=] { *ends = span(); }, [=](double t) { set(Lerp(ends->first, ends->second, t)); });
}

template <class T, class Get, class Set>
Tween Toward(Object* object, const T& to, double seconds, Get get, Set set) {
  return Between(object, seconds, [=] { return std::pair<T, T>(get(), to); }, set);
}

enum class Space { World, Local };

Tween MoveAlong(Object* object, Space space, int axis, double to, double seconds) {
  const auto get = [=] { return space == Space::World ? object->Position() : object->LocalPosition(); };
  return Toward(
      object, to, seconds, [=] { return get()[axis]; },
      [=](double value) {
        // The position is read afresh in each step and only one axis replaced, so tweens of x and
        // y can run side by side.
        Vec3 position = get();
        position[axis] = value;
        space == Space::World ? object->SetPosition(position) : object->SetLocalPosition(position);
      });
}

template <class Span>
Tween Turn(Object* object, double seconds, Span spanFrom) {
  return Between(
      object, seconds, [=] { return spanFrom(object->LocalRotation()); },
      [=](double degrees) { object->SetLocalRotation(degrees); });
}

Object* OwnerOf(const Component* component) { return component && component->IsAlive() ? component->Owner() : nullptr; }

}  // namespace

Tween Tween::Move(Object* object, const Vec3& to, double seconds) {
  return Toward(object, to, seconds, [=] { return object->Position(); }, [=](Vec3 v) { object->SetPosition(v); });
}

Tween Tween::LocalMove(Object* object, const Vec3& to, double seconds) {
  return Toward(
      object, to, seconds, [=] { return object->LocalPosition(); }, [=](Vec3 v) { object->SetLocalPosition(v); });
}

Tween Tween::MoveX(Object* object, double to, double seconds) {
  return MoveAlong(object, Space::World, 0, to, seconds);
}

Tween Tween::MoveY(Object* object, double to, double seconds) {
  return MoveAlong(object, Space::World, 1, to, seconds);
}

Tween Tween::LocalMoveX(Object* object, double to, double seconds) {
  return MoveAlong(object, Space::Local, 0, to, seconds);
}

Tween Tween::LocalMoveY(Object* object, double to, double seconds) {
  return MoveAlong(object, Space::Local, 1, to, seconds);
}

Tween Tween::AnchoredMove(Object* object, const Vec2& to, double seconds) {
  return Toward(
      object, to, seconds, [=] { return object->AnchoredPosition(); }, [=](Vec2 v) { object->SetAnchoredPosition(v); });
}

Tween Tween::SizeDelta(Object* object, const Vec2& to, double seconds) {
  return Toward(object, to, seconds, [=] { return object->SizeDelta(); }, [=](Vec2 v) { object->SetSizeDelta(v); });
}

Tween Tween::Scale(Object* object, const Vec2& to, double seconds) {
  return Toward(object, to, seconds, [=] { return object->LocalScale(); }, [=](Vec2 v) { object->SetLocalScale(v); });
}

Tween Tween::Rotate(Object* object, double toDegrees, double seconds) {
  // std::remainder gives the shortest turn, from -180 to 180. The start is moved by whole turns
  // rather than the end, so the tween stops exactly on `toDegrees`: from 350 to 10 the remainder
  // of -340 is 20, and it runs from -10 to 10.
  return Turn(object, seconds,
              [=](double now) { return std::pair(toDegrees - std::remainder(toDegrees - now, 360), toDegrees); });
}

Tween Tween::RotateBeyond360(Object* object, double toDegrees, double seconds) {
  return Turn(object, seconds, [=](double now) { return std::pair(now, toDegrees); });
}

Tween Tween::RotateBy(Object* object, double degrees, double seconds) {
  // The end is worked out once, when the tween begins, so restarting loops repeat the same turn
  // instead of adding up.
  return Turn(object, seconds, [=](double now) { return std::pair(now, now + degrees); });
}

Tween Tween::Fade(Graphic* graphic, double alpha, double seconds) {
  const Ref target = graphic;
  return Toward(
      OwnerOf(graphic), alpha, seconds, [=] { return target->color.a; }, [=](double a) { target->SetAlpha(a); });
}

Tween Tween::Fade(CanvasGroup* group, double alpha, double seconds) {
  const Ref target = group;
  return Toward(OwnerOf(group), alpha, seconds, [=] { return target->alpha; }, [=](double a) { target->alpha = a; });
}

Tween Tween::Tint(Graphic* graphic, const Color& to, double seconds) {
  const Ref target = graphic;
  // Writes alpha as well, so a Fade() of the same graphic at the same time competes with it.
  return Toward(OwnerOf(graphic), to, seconds, [=] { return target->color; }, [=](Color c) { target->color = c; });
}

Tween Tween::Value(Object* object, double from, double to, double seconds, std::function<void(double)> apply) {
  return Toward(object, to, seconds, [from] { return from; }, std::move(apply));
}

Tween Tween::Sequence(Object* object) { return TweenState::Play(object, 0, {}, {}); }

Tween Tween::Insert(double atSeconds, const Tween& tween) const {
  if (!state || !tween.state) return *this;
  // From here on only the sequence moves the tween; StepTweens() skips it and drops it from its
  // own list.
  tween.state->isInSequence = true;
  state->parts.push_back({atSeconds, tween.state});
  // The length is taken as it stands now, delay and loops included, so those have to be set on a
  // part before it is inserted. A part that loops forever makes the timeline endless.
  state->duration = std::max(state->duration, atSeconds + tween.state->TotalSeconds());
  return *this;
}

Tween Tween::Append(const Tween& next) const {
  // The old end becomes the start of `next` and of what is joined to it. Appending 0.5 s and 0.3 s
  // and then joining 1 s starts them at 0, 0.5 and 0.5, and the next append at 1.5.
  if (state) state->lastAppendedAt = state->duration;
  return Join(next);
}

Tween Tween::Join(const Tween& alongside) const { return state ? Insert(state->lastAppendedAt, alongside) : *this; }

Tween Tween::AppendInterval(double seconds) const {
  return state ? Append(TweenState::Play(state->object, seconds, {}, {})) : *this;
}

Tween Tween::AppendCallback(const Entity* owner, Action action) const {
  // An empty sequence takes no time, so it completes, and runs the action, as the playhead reaches
  // it.
  return state ? Append(Sequence(state->object).OnComplete(owner, std::move(action))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  if (state) state->delay = std::max(seconds, 0.0);
  return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
  if (!state) return *this;
  // Any negative count means forever, and 0 still plays once.
  state->passes = passes < 0 ? kForever : std::max(passes, 1);
  state->loopType = type;
  return *this;
}

Tween Tween::IgnoreTimeScale() const {
  if (state) state->ignoresTimeScale = true;
  return *this;
}

Tween Tween::OnUpdate(const Entity* owner, Action action) const {
  if (state) state->onUpdate = {owner, std::move(action)};
  return *this;
}

Tween Tween::OnComplete(const Entity* owner, Action action) const {
  if (state) state->onComplete = {owner, std::move(action)};
  return *this;
}

bool Tween::IsPlaying() const { return state && state->IsLive(); }

void Tween::Kill() const {
  if (state) state->Kill();
}

void Tween::Complete() const {
  if (!IsPlaying()) return;
  // An endless tween has no end to jump to, so it stops where it is, without its callback.
  if (state->passes == kForever) return Kill();
  // Adding the whole length to the time already passed reaches the end from anywhere, even from
  // within the delay.
  state->Advance(state->TotalSeconds());
}

detail::Wait Tween::ToWait() const {
  return {.kind = detail::Wait::Kind::Condition, .isOver = [tween = *this] { return !tween.IsPlaying(); }};
}

}  // namespace trellway
