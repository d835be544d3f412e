/*
 * Plays one state at a time by writing keyframed values and sprites straight into the objects its
 * tracks point at. Entering a state undoes what the last one changed, remembers the values it
 * finds and poses the new one; updates then move the clock on, pose again, run the events passed
 * and end or repeat the pass. Triggers, flags and follow-on states lead through Play() into
 * Enter(), whose pass counter tells a running update that the state was changed under it. A
 * cross-fade is laid over the pose, so posing comes first.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/diagnostics/log.h"
#include "engine/draw/graphic.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"

namespace trellway {
namespace {

// The value of a property; only Scale uses both halves.
Vec2 Read(const Object& object, Animated property) {
  switch (property) {
    case Animated::X:
      return Vec2(object.AnchoredPosition().x);
    case Animated::Y:
      return Vec2(object.AnchoredPosition().y);
    case Animated::Rotation:
      return Vec2(object.LocalRotation());
    case Animated::Scale:
      return object.LocalScale();
    case Animated::ScaleX:
      return Vec2(object.LocalScale().x);
    case Animated::ScaleY:
      return Vec2(object.LocalScale().y);
    case Animated::Alpha:
      if (const auto* group = object.Get<CanvasGroup>()) return Vec2(group->alpha);
      if (const auto* graphic = object.Get<Graphic>()) return Vec2(graphic->color.a);
  }
  return Vec2(1);
}

void Write(Object& object, Animated property, const Vec2& value) {
  switch (property) {
    case Animated::X:
      object.SetAnchoredPosition({value.x, object.AnchoredPosition().y});
      break;
    case Animated::Y:
      object.SetAnchoredPosition({object.AnchoredPosition().x, value.x});
      break;
    case Animated::Rotation:
      object.SetLocalRotation(value.x);
      break;
    case Animated::Scale:
      object.SetLocalScale(value);
      break;
    case Animated::ScaleX:
      object.SetLocalScale({value.x, object.LocalScale().y});
      break;
    case Animated::ScaleY:
      object.SetLocalScale({object.LocalScale().x, value.x});
      break;
    case Animated::Alpha:
      if (auto* group = object.Get<CanvasGroup>()) {
        group->alpha = value.x;
      } else if (auto* graphic = object.Get<Graphic>()) {
        graphic->SetAlpha(value.x);
      }
  }
}

// Expects at least one key, in ascending order of time. Before the first key and after the last,
// the nearest value holds. The divisor cannot be zero, even where keys share a time, because
// `next` is strictly later than `time` and `last` is not. With linear keys of 0 at 0 s and 10 at 2
// s, 0.5 s is a quarter of the way and gives 2.5.
double ValueAt(const std::vector<Keyframe>& keys, double time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

AnimatorState& AnimatorState::Track(Object* target, Animated property, std::vector<Keyframe> keys) {
  if (keys.empty()) return *this;
  valueTracks.push_back({target, property, std::move(keys)});
  return Lasts(valueTracks.back().keys.back().time);
}

AnimatorState& AnimatorState::Frames(SpriteGraphic* target, std::vector<SpriteFrame> frames) {
  if (frames.empty()) return *this;
  spriteTracks.push_back({target, std::move(frames)});
  return Lasts(spriteTracks.back().frames.back().time);
}

AnimatorState& AnimatorState::At(double time, Action event) {
  events.push_back({time, std::move(event)});
  return Lasts(time);
}

AnimatorState& AnimatorState::Lasts(double seconds) {
  length = std::max(length, seconds);
  return *this;
}

AnimatorState& AnimatorState::Loop() {
  loops = true;
  return *this;
}

AnimatorState& AnimatorState::Idle() {
  idle = true;
  return *this;
}

AnimatorState& AnimatorState::Then(std::string nextState) {
  next = std::move(nextState);
  return *this;
}

// Has to run before Pose(): two tracks that drive the same property then both remember the
// untouched value, and restoring them in any order gives it back.
void AnimatorState::RememberRest() {
  for (ValueTrack& track : valueTracks) {
    if (track.target) track.rest = Read(*track.target, track.property);
  }
  for (SpriteTrack& track : spriteTracks) {
    if (track.target) track.rest = track.target->sprite;
  }
}

void AnimatorState::RestoreRest() const {
  for (const ValueTrack& track : valueTracks) {
    if (track.target) Write(*track.target, track.property, track.rest);
  }
  for (const SpriteTrack& track : spriteTracks) {
    if (track.target) track.target->sprite = track.rest;
  }
}

void AnimatorState::Pose(double time) const {
  for (const ValueTrack& track : valueTracks) {
    if (track.target) Write(*track.target, track.property, Vec2(ValueAt(track.keys, time)));
  }
  for (const SpriteTrack& track : spriteTracks) {
    // The last frame at or before `time` is shown. Ahead of the first frame the sprite is left as
    // it is.
    const auto later = std::ranges::upper_bound(track.frames, time, {}, &SpriteFrame::time);
    if (track.target && later != track.frames.begin()) track.target->sprite = std::prev(later)->sprite;
  }
}

AnimatorState& Animator::AddState(std::string name) {
  // A deque keeps its elements in place when it grows at the end, so the returned reference and
  // `current` stay valid while more states are added.
  states.emplace_back().name = std::move(name);
  return states.back();
}

void Animator::AddTrigger(std::string trigger, std::string toState, std::string fromState) {
  triggers.push_back({std::move(trigger), std::move(toState), std::move(fromState)});
}

void Animator::AddFlag(std::string flag, std::string whileOn, std::string whenCleared) {
  flags.push_back({std::move(flag), std::move(whileOn), std::move(whenCleared)});
}

void Animator::SetTrigger(std::string_view trigger) {
  for (Trigger& each : triggers) each.isWaiting |= each.name == trigger;
  TakeWaitingTrigger();
}

void Animator::ResetTrigger(std::string_view trigger) {
  for (Trigger& each : triggers) each.isWaiting &= each.name != trigger;
}

bool Animator::TakeWaitingTrigger() {
  const auto taken = std::ranges::find_if(triggers, [this](const Trigger& each) {
    return each.isWaiting && (each.fromState.empty() || IsIn(each.fromState));
  });
  if (taken == triggers.end()) return false;
  // Withdraws every transition of the same name, so that one SetTrigger() leads to one change of
  // state and not to a second when a later pass ends.
  ResetTrigger(taken->name);
  Play(taken->toState);
  return true;
}

void Animator::SetBool(std::string_view flag, bool value) {
  const auto found = std::ranges::find(flags, flag, &Flag::name);
  if (found == flags.end() || std::exchange(found->isOn, value) == value) return;
  // Switching on goes to `whileOn` from anywhere. Switching off acts only while that state still
  // plays; if a trigger has led elsewhere meanwhile, the flag is just cleared.
  if (value || IsIn(found->whileOn)) Play(value ? found->whileOn : found->whenCleared);
}

AnimatorState* Animator::Find(std::string_view state) {
  const auto found = std::ranges::find(states, state, &AnimatorState::name);
  if (found != states.end()) return &*found;
  ReportFailure(fmt::format("{} has no animator state {}", Owner()->Name(), state));
  return nullptr;
}

void Animator::Play(std::string_view state, double atSeconds) {
  if (AnimatorState* found = Find(state)) Enter(*found, atSeconds);
}

void Animator::CrossFade(std::string_view state, double seconds) {
  AnimatorState* found = Find(state);
  if (!found) return;
  std::vector<Fading> shown;
  // What is shown must be read before Enter() puts it back. Tracks of both states count, since the
  // old state's properties have to ease back to their rest values. Sprites are not blended and
  // switch at once.
  for (const AnimatorState* each : {current, found}) {
    if (!each) continue;
    for (const AnimatorState::ValueTrack& track : each->valueTracks) {
      const auto isSame = [&](const Fading& f) { return f.target == track.target && f.property == track.property; };
      if (!track.target || std::ranges::any_of(shown, isSame)) continue;
      shown.push_back({track.target, track.property, Read(*track.target, track.property), {}, false});
    }
  }
  Enter(*found, 0);
  for (Fading& each : shown) {
    each.isPosed = std::ranges::any_of(found->valueTracks, [&](const AnimatorState::ValueTrack& track) {
      return track.target == each.target && track.property == each.property;
    });
    each.to = Read(*each.target, each.property);
  }
  // Set only now because Enter() empties `fading`. The Fade(0) below writes the starting values
  // back over the new pose or, with no time to fade, finishes at once.
  fading = std::move(shown);
  fadeSeconds = seconds;
  fadeTime = 0;
  Fade(0);
}

void Animator::Fade(double seconds) {
  if (fading.empty()) return;
  fadeTime += seconds;
  const double done = fadeSeconds > 0 ? std::min(fadeTime / fadeSeconds, 1.0) : 1;
  for (Fading& each : fading) {
    if (!each.target) continue;
    // Relies on a Pose() just before it in the same frame. Otherwise it would read the blend's own
    // last result instead of the state's value.
    if (each.isPosed) each.to = Read(*each.target, each.property);
    Write(*each.target, each.property, each.from + (each.to - each.from) * done);
  }
  if (done >= 1) fading.clear();
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::find(states, state, &AnimatorState::name) != states.end();
}

double Animator::Length(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &AnimatorState::name);
  return found == states.end() ? 0 : found->length;
}

void Animator::Sample(std::string_view state, double atSeconds) {
  Play(state, atSeconds);
  isMoving = false;
}

void Animator::Enter(AnimatorState& state, double atSeconds) {
  fading.clear();
  // Restoring comes before remembering, or the new state would take the old one's pose for its
  // rest values.
  if (current) current->RestoreRest();
  current = &state;
  time = atSeconds;
  ++passCount;
  // A state without length, follower or events is fully shown by the one pose below. An event at 0
  // leaves the length at 0 but still needs an update to run.
  isMoving = state.length > 0 || !state.next.empty() || !state.events.empty();
  state.RememberRest();
  state.Pose(time);
}

void Animator::OnEnable() {
  for (Trigger& trigger : triggers) trigger.isWaiting = false;
  for (Flag& flag : flags) flag.isOn = false;
  if (!states.empty()) Enter(states.front(), 0);
}

void Animator::Update() {
  // Added to a live object, it was enabled before it had any state.
  if (!current && !states.empty()) Enter(states.front(), 0);
  if (!isMoving) {
    if (current && !fading.empty()) {
      current->Pose(time);  // The blend starts again from the state's own pose in every frame.
      Fade(Time::DeltaTime() * speed);
    }
    return;
  }
  const double before = std::exchange(time, time + Time::DeltaTime() * speed);
  // While time stands still nothing may end or fire: a state of length 0 would otherwise run its
  // event at 0 in a paused frame.
  if (time == before) return;
  const bool hasEnded = time >= current->length - kTimeTolerance;
  // Between its steps an idle motion keeps the pose it showed, though not while it blends into another.
  if (!current->idle || !fading.empty() || Time::IsIdleStep()) current->Pose(time);
  Fade(time - before);

  const int pass = passCount;
  // A step covers the times from `before` up to but not including `time`: going from 0.4 to 0.5
  // leaves an event at 0.5 to the next step. The last step takes all that remain. Events run in
  // the order they were added.
  for (const auto& event : current->events) {
    if (event.time >= before && (event.time < time || hasEnded)) event.action();
    if (pass != passCount) return;  // The event has chosen another state.
  }
  if (hasEnded) FinishPass();
}

void Animator::FinishPass() {
  // Without events the overshoot is kept for an even rhythm: at length 1, a time of 1.05 goes on
  // from 0.05. The tolerance can end a pass slightly early, hence the floor of 0.
  if (current->loops) {
    // An event at the very start must not be stepped over.
    time = current->events.empty() && current->length > 0 ? std::max(time - current->length, 0.0) : 0;
  } else if (current->next.empty()) {
    isMoving = false;
  } else {
    Play(current->next);
  }
  // Comes after a follow-on state has been entered, so that a waiting trigger is matched against
  // that state.
  TakeWaitingTrigger();
}

}  // namespace trellway
