// TweenState: the timeline behind a Tween handle, and how it is played.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace trellway::detail {

struct TweenState {
  // A tween inside a sequence.
  struct Part {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    bool hasCompleted = false;
  };

  // A playing tween that hands `apply` its eased progress, after calling `begin` once to read the start value.
  static Tween Play(Object* object, double seconds, std::function<void()> begin, std::function<void(double)> apply,
                    std::function<void()> undo = {});

  bool IsLive() const { return !isOver && object.SameLife(); }
  double TotalSeconds() const;
  // Shows the moment `time`, delay included, and returns whether that is the end.
  bool Seek(double time);
  void Advance(double seconds);
  void Kill();

  Ref<Object> object;
  double delay = 0;
  double duration = 0;
  int passes = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool ignoresTimeScale = false;
  std::function<void()> begin;
  std::function<void(double)> apply;
  std::function<void()> undo;
  Owned<> onUpdate;
  Owned<> onComplete;

  std::vector<Part> parts;
  double lastAppendedAt = 0;
  bool isInSequence = false;

  std::int64_t madeInFrame = 0;
  double elapsed = 0;
  bool hasBegun = false;
  bool isOver = false;

 private:
  void ShowPass(double timeInPass);
  void ShowPart(Part& part, double time);

  int pass = 0;
  double shownTime = 0;
};

}  // namespace trellway::detail
