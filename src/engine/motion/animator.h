// Animator: named states of keyframed tracks, switched by triggers and flags.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/event.h"
#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace trellway {

class SpriteGraphic;

// The local values a track can drive. Alpha is that of the object's group, or else of its graphic.
enum class Animated { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct Keyframe {
  double time = 0;
  double value = 0;
  Ease ease = Ease::InOutSine;  // On the way to this key.
};

struct SpriteFrame {
  double time = 0;
  Sprite sprite;
};

// Lasts until its last key or event. What its tracks changed is put back when the animator leaves it.
class AnimatorState {
 public:
  AnimatorState& Track(Object* target, Animated property, std::vector<Keyframe> keys);
  AnimatorState& Frames(SpriteGraphic* target, std::vector<SpriteFrame> frames);
  AnimatorState& At(double time, Action event);
  AnimatorState& Lasts(double seconds);
  // With neither of these, the state stays on its last pose.
  AnimatorState& Loop();
  // Poses it only on the frames of idle steps, as an idle motion (`Time::IsIdleStep`).
  AnimatorState& Idle();
  AnimatorState& Then(std::string nextState);

 private:
  friend class Animator;

  struct ValueTrack {
    Ref<Object> target;
    Animated property;
    std::vector<Keyframe> keys;
    Vec2 rest;
  };
  struct SpriteTrack {
    Ref<SpriteGraphic> target;
    std::vector<SpriteFrame> frames;
    Sprite rest;
  };
  struct TimedEvent {
    double time;
    Action action;
  };

  void RememberRest();
  void RestoreRest() const;
  void Pose(double time) const;

  std::string name;
  std::string next;
  double length = 0;
  bool loops = false;
  bool idle = false;
  std::vector<ValueTrack> valueTracks;
  std::vector<SpriteTrack> spriteTracks;
  std::vector<TimedEvent> events;
};

// Starts in its first state, and again each time it is enabled, so a pooled object replays from the beginning.
class Animator : public Component {
 public:
  // ---- For templates
  AnimatorState& AddState(std::string name);
  // The trigger leads to `toState`, from anywhere or only from `fromState`; the first that fits is taken.
  void AddTrigger(std::string trigger, std::string toState, std::string fromState = {});
  void AddFlag(std::string flag, std::string whileOn, std::string whenCleared);

  // ---- For the game. A trigger or flag that the template does not use is ignored; a missing state is a failure.
  void SetTrigger(std::string_view trigger);
  // A trigger that fits no transition from the present state waits for one that does; this withdraws it.
  void ResetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool value);
  void Play(std::string_view state, double atSeconds = 0);
  // Plays the state from its start, easing over `seconds` from the pose shown now, also where neither state moves.
  void CrossFade(std::string_view state, double seconds);
  bool HasState(std::string_view state) const;
  bool IsIn(std::string_view state) const { return current && current->name == state; }
  double Length(std::string_view state) const;
  // Shows one moment of a state and stays there, for a clip that is stepped by hand.
  void Sample(std::string_view state, double atSeconds);

  void OnEnable() override;
  void Update() override;

  double speed = 1;

 private:
  struct Trigger {
    std::string name;
    std::string toState;
    std::string fromState;
    bool isWaiting = false;
  };
  struct Flag {
    std::string name;
    std::string whileOn;
    std::string whenCleared;
    bool isOn = false;
  };

  struct Fading {
    Ref<Object> target;
    Animated property;
    Vec2 from;
    Vec2 to;
    bool isPosed;  // The new state moves it, so `to` follows that state.
  };

  AnimatorState* Find(std::string_view state);
  void Enter(AnimatorState& state, double atSeconds);
  void Fade(double seconds);
  bool TakeWaitingTrigger();
  void FinishPass();

  std::deque<AnimatorState> states;
  std::vector<Trigger> triggers;
  std::vector<Flag> flags;
  AnimatorState* current = nullptr;
  std::vector<Fading> fading;
  double fadeSeconds = 0;
  double fadeTime = 0;
  double time = 0;
  int passCount = 0;
  bool isMoving = false;
};

}  // namespace trellway
