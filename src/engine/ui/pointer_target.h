// PointerTarget, the base of whatever answers the pointer under a canvas, and EventTrigger, which only passes it on.
#pragma once

#include "engine/event.h"
#include "engine/input.h"
#include "engine/scene/object.h"

namespace trellway {

struct PointerEvent {
  Vec2 position;  // On the screen.
  Vec3 worldPosition;
  Vec3 worldPressPosition;
  PointerButton button = PointerButton::Left;
  Ref<Object> hit;  // The topmost object under the pointer.
};

// Its object's rectangle takes the pointer, with or without a graphic. An event goes to the targets on the nearest
// object that has any, from the one that was hit upward; drags and the wheel go on up to one that wants them.
class PointerTarget : public Component {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the object that was pressed, with no drag between.
  virtual void OnPointerClick(const PointerEvent&) {}

  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool WantsWheel() const { return false; }
  virtual void OnWheel(double /*notches*/) {}
};

class EventTrigger : public PointerTarget {
 public:
  void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit.Invoke(event); }
  void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }

  Event<const PointerEvent&> onEnter;
  Event<const PointerEvent&> onExit;
  Event<const PointerEvent&> onDown;
  Event<const PointerEvent&> onUp;
  Event<const PointerEvent&> onClick;
};

}  // namespace trellway
