// Components that go on the object of a scroll view.
#pragma once

#include "engine/ui/scroll_view.h"

namespace trellway {

// From the first drag on, ticks while the view moves: once every `speed` units.
class PlayScrollSound : public Component {
 public:
  void Start() override;

  int speed = 100;

 private:
  Routine Tick();

  Ref<ScrollView> scrollRect;
  RoutineHandle curCoroutine;
};

// Brings the view to rest at its top, once its content has been laid out.
class ScrollRectConstraint : public Component {
 public:
  void Start() override;

  Ref<Object> content;
};

}  // namespace trellway
