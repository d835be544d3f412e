// Tweeners that swing a position or a scale towards a target and ring down to where they began.
#pragma once

#include "engine/scene/object.h"
#include "shell/widgets/ui_tweener.h"

namespace trellway {

// Leaves the reading and writing of the value to its subclasses. `from` is where the swing rests,
// while `to` sets how far it reaches and is not where it ends.
class TweenPunch : public UITweener {
 public:
  void Sample(double factor) override;

  virtual Vec3 Value() const = 0;
  virtual void SetValue(const Vec3& value) = 0;

  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  // Puts the object at `to` itself, whereas a finished run leaves it at `from`.
  void SetCurrentValueToEnd() { SetValue(to); }

  Vec3 from;
  Vec3 to;
  // The length of one swing as a share of the duration, so 0.3 fits three and a third swings. It
  // is a divisor and must not be zero.
  double m_fPeriod = 0.3;

 protected:
  // Starts the object's tweener of that kind, adding one if need be.
  template <class Kind>
  static Kind* BeginOn(Object* object, double seconds, const Vec3& target) {
    // Reusing the tweener keeps two of a kind from writing to the same object in the same frame.
    Kind* tweener = object->Get<Kind>();
    if (!tweener) tweener = object->Add<Kind>();
    tweener->Restart(seconds, target);
    return tweener;
  }

 private:
  void Restart(double seconds, const Vec3& target);
  double Punch(double amplitude, double factor) const;

  // The latest offset from `from`, axis by axis.
  Vec3 vecAmplitude;
};

class TweenPunchPosition : public TweenPunch {
 public:
  // Restart reads the position at once, so on a tweener already there `worldSpace` has to be set
  // before this call. One added here starts in local space.
  static TweenPunchPosition* Begin(Object* object, double seconds, const Vec3& pos) {
    return BeginOn<TweenPunchPosition>(object, seconds, pos);
  }

  Vec3 Value() const override;
  void SetValue(const Vec3& value) override;

  bool worldSpace = false;
};

class TweenPunchScale : public TweenPunch {
 public:
  TweenPunchScale() { from = to = Vec3{1, 1, 1}; }

  static TweenPunchScale* Begin(Object* object, double seconds, const Vec3& scale) {
    return BeginOn<TweenPunchScale>(object, seconds, scale);
  }

  // An object's scale has two axes; the third is filled with 1 here and dropped again when
  // written.
  Vec3 Value() const override { return {Owner()->LocalScale(), 1}; }
  void SetValue(const Vec3& value) override { Owner()->SetLocalScale(Vec2(value)); }
};

}  // namespace trellway
