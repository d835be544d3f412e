// EventSystem: hands the pointer to the widgets, and is the switch that turns that off.
#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

namespace trellway {

class EventSystem : public Entity {
 public:
  // Null while it is disabled, so whoever locks input second has nothing to remember and nothing to restore.
  static EventSystem* Current();
  void SetEnabled(bool isEnabled);

  // The topmost object under any canvas that takes the pointer at a screen point, or null.
  static Object* ObjectAt(const Vec2& screenPoint);
  // The object whose pointer targets would get a press there, or null.
  static Object* TargetAt(const Vec2& screenPoint);
  // The part of the screen that an object under a canvas covers; none when it is hidden, faded out or clipped away.
  static std::optional<Rect> VisibleRect(const Object* object);

 private:
  friend class World;

  static EventSystem& OfThisRun();
  void Dispatch();
  void Hover(const PointerEvent& event);
  void Press(PointerEvent event);
  void Drag(const PointerEvent& event);
  void Release(const PointerEvent& event, bool mayClick);
  PointerEvent EventAtPointer(PointerButton button) const;

  bool enabled = true;
  Vec2 lastPosition;
  Ref<Object> hovered;
  std::optional<PointerEvent> press;
  Ref<Object> pressed;
  Ref<PointerTarget> dragged;
};

}  // namespace trellway
