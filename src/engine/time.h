// Frame time, in seconds.
#pragma once

#include <cstdint>

namespace trellway {

// A wait or tween this close to its end has ended, so that 0.2 s is ten frames of 0.02 s however they were rounded.
constexpr double kTimeTolerance = 0.00001;

class Time {
 public:
  static double DeltaTime() { return state.delta; }
  static double UnscaledDeltaTime() { return state.unscaledDelta; }
  // Scaled seconds since the run began.
  static double Now() { return state.now; }
  static double UnscaledNow() { return state.unscaledNow; }
  static std::int64_t FrameCount() { return state.frame; }
  // Idle motions, which loop on while nothing else happens, as a breathing button or turning rays do, take a new pose
  // only on every other frame, all on the same frames: a screen at rest then draws half its frames, and nothing in
  // between. A slower one may take a step of its own, every so many frames, on the same.
  static constexpr int kFramesAnIdleStep = 2;
  static bool IsIdleStep(int framesAStep = kFramesAnIdleStep) { return state.frame % framesAStep == 0; }

  static double Scale() { return state.scale; }
  static void SetScale(double scale) { state.scale = scale; }
  static int TargetFrameRate() { return state.frameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { state.frameRate = framesPerSecond; }

 private:
  friend class World;

  struct State {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    double scale = 1;
    int frameRate = 50;
  };
  static State state;
};

}  // namespace trellway
