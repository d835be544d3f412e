/*
 * Keeps the list of playing tweens and steps them together. Advance() adds up the time, Seek()
 * turns it into a pass and a place in that pass, and ShowPass() either applies the eased value or
 * shows the parts of a sequence, which go through Seek() in turn. Killing only marks a tween as
 * over; StepTweens() takes it out of the list at the end of its round.
 */
#include "engine/motion/tween_state.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/per_run.h"
#include "engine/scene/frame_phases.h"
#include "engine/time.h"

namespace trellway {
namespace {

using detail::TweenState;

PerRun<std::vector<std::shared_ptr<TweenState>>> playing;

template <class Matches>
void KillWhere(Matches matches) {
  for (const auto& tween : *playing) {
    if (tween->IsLive() && matches(*tween->object)) tween->Kill();
  }
}

}  // namespace

namespace detail {

Tween TweenState::Play(Object* object, double seconds, std::function<void()> begin, std::function<void(double)> apply,
                       std::function<void()> undo) {
  const auto state = playing->emplace_back(std::make_shared<TweenState>());
  state->object = object;
  state->duration = std::max(seconds, 0.0);
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  state->undo = std::move(undo);
  state->madeInFrame = Time::FrameCount();
  return Tween(state);
}

double TweenState::TotalSeconds() const {
  return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * passes;
}

bool TweenState::Seek(double time) {
  if (!hasBegun) {
    if (time < delay - kTimeTolerance) return false;
    hasBegun = true;
    if (begin) begin();
  }
  const bool atEnd = time >= TotalSeconds() - kTimeTolerance;
  const double played = std::max(time - delay, 0.0);
  // At the end the division would give one pass too many: 3 passes of 0.5 s end at 1.5 s, which
  // divides to 3, while the last pass is number 2.
  const int nowPass = atEnd ? passes - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
  if (nowPass != pass) {
    // Finishes the old pass first, so that its end is shown and parts not yet reached still
    // complete.
    ShowPass(duration);
    pass = nowPass;
    shownTime = loopType == LoopType::Yoyo && pass % 2 == 1 ? duration : 0;
    for (Part& part : parts) part.hasCompleted = false;
  }
  ShowPass(atEnd ? duration : played - pass * duration);
  onUpdate();
  return atEnd;
}

void TweenState::ShowPass(double timeInPass) {
  const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
  const double time = backwards ? duration - timeInPass : timeInPass;
  if (apply) {
    if (IsLive()) apply(Eased(ease, duration > 0 ? time / duration : 1));
  } else if (time < shownTime) {
    // Going back, earlier parts come last, so where two parts drive one value the earlier one
    // decides.
    for (Part& part : parts | std::views::reverse) ShowPart(part, time);
  } else {
    for (Part& part : parts) ShowPart(part, time);
  }
  shownTime = time;
}

// Only a part that the playhead has touched since the last frame is shown, so a finished one holds nothing in place.
void TweenState::ShowPart(Part& part, double time) {
  const auto [earlier, later] = std::minmax(time, shownTime);
  TweenState& tween = *part.tween;
  if (!IsLive() || !tween.IsLive()) return;
  // The whole stretch since the last frame counts: a part from 1 to 1.5 is still shown, and
  // completed, by a step from 0.9 to 1.7.
  if (later < part.at - kTimeTolerance || earlier > part.at + tween.TotalSeconds() + kTimeTolerance) return;
  if (tween.Seek(time - part.at) && !std::exchange(part.hasCompleted, true)) tween.onComplete();
}

void TweenState::Advance(double seconds) {
  elapsed += seconds;
  // A callback during the seek may have killed the tween, which must then not complete.
  if (!Seek(elapsed) || isOver) return;
  isOver = true;
  // Parts are not marked as over when they complete, because a further pass plays them again.
  for (const Part& part : parts) part.tween->isOver = true;
  onComplete();
}

void TweenState::Kill() {
  if (undo && hasBegun && IsLive()) undo();
  isOver = true;
  for (const Part& part : parts) part.tween->Kill();
}

void StepTweens() {
  auto& tweens = *playing;
  // Callbacks may start tweens and so grow the list: indices stay valid where iterators might not,
  // and `count` leaves the newcomers for the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.isInSequence || !tween.IsLive() || tween.madeInFrame == Time::FrameCount()) continue;
    try {
      tween.Advance(tween.ignoresTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    } catch (...) {
      ReportCaughtException("tween");
      tween.isOver = true;
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->isInSequence || !tween->IsLive(); });
}

void KillTweensWithin(const Object* object) {
  KillWhere([object](const Object& target) { return target.IsWithin(object); });
}

}  // namespace detail

void Tween::KillAll(const Object* object) {
  KillWhere([object](const Object& target) { return &target == object; });
}

}  // namespace trellway
