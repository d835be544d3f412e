/*
 * Finds which widget lies under the pointer and turns the frame's input into enter, exit, down,
 * up, click, drag and wheel calls. Dispatch is the entry: movement first, then a new press, then
 * its release, then the wheel. Between frames the state lives in hovered, press, pressed and
 * dragged. One press is followed at a time; press lasts until the release, while pressed may be
 * cleared early when a drag takes over. The static queries use the same canvas and camera rules,
 * so they agree with what a real press would hit.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <ranges>

#include "engine/draw/graphic.h"
#include "engine/per_run.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace trellway {
namespace {

// How far the pointer must move before a press becomes a drag, in screen units.
constexpr double kDragThreshold = 10;

// Looks at components in order and passes over the disabled ones, so switching a component off is
// enough to take it out of hit testing.
template <class T, class Predicate>
T* RunningWhere(const Object* object, Predicate matches) {
  for (const auto& component : object->Components()) {
    T* each = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
    if (each && std::invoke(matches, *each)) return each;
  }
  return nullptr;
}

template <class T>
T* Running(const Object* object) {
  return RunningWhere<T>(object, [](const T&) { return true; });
}

// The nearest pointer target at or above the object that matches.
template <class Predicate>
PointerTarget* TargetAbove(const Object* object, Predicate matches) {
  for (; object; object = object->Parent()) {
    if (auto* target = RunningWhere<PointerTarget>(object, matches)) return target;
  }
  return nullptr;
}

Object* TargetObjectAbove(const Object* object) {
  const PointerTarget* target = TargetAbove(object, [](const PointerTarget&) { return true; });
  return target ? target->Owner() : nullptr;
}

// Testing in the object's own space makes rotation and scale count. At x 100 with scale 2, world x
// 150 is local 25. An object scaled to zero has no inverse and covers nothing.
bool Covers(const Object* object, const Vec2& worldPoint) {
  const Affine& toWorld = object->WorldTransform();
  return toWorld.IsInvertible() && object->LocalRect().Contains(toWorld.Unapply(worldPoint));
}

// Searches depth first and returns the deepest hit. A CanvasGroup that lets the pointer through,
// or a ClipRect that misses the point, rules out the whole subtree; otherwise children are tried
// even where they stick out of their parent.
Object* TopmostWithin(Object* object, const Vec2& worldPoint) {
  const auto* group = Running<CanvasGroup>(object);
  if (group && !group->takesPointer) return nullptr;
  const bool covers = Covers(object, worldPoint);
  if (!covers && Running<ClipRect>(object)) return nullptr;
  // Later children are drawn over earlier ones, so they are asked first.
  for (int i = object->ChildCount() - 1; i >= 0; --i) {
    Object* child = object->Child(i);
    // A nested canvas has its own camera and sorting order, and ObjectAt tests it separately.
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    if (Object* hit = TopmostWithin(child, worldPoint)) return hit;
  }
  const bool takes =
      covers && (Running<PointerTarget>(object) || RunningWhere<Graphic>(object, &Graphic::takesPointer));
  return takes ? object : nullptr;
}

// Null if the nearest canvas or its camera is missing or inactive; such a canvas is neither hit
// nor counted as visible.
const Camera* CameraOf(const Object* object) {
  const Canvas* canvas = object ? object->GetInParents<Canvas>() : nullptr;
  const Camera* camera = canvas && canvas->IsActiveAndEnabled() ? canvas->camera.Get() : nullptr;
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Send(const Object* object, void (PointerTarget::*call)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  // By index, since a handler may add or remove components.
  for (std::size_t i = 0; i < object->Components().size(); ++i) {
    auto* target = dynamic_cast<PointerTarget*>(object->Components()[i].get());
    // Every pointer target on the object gets the call, not just the first. Whether it is active
    // is asked at its turn, so one that an earlier handler disabled is skipped.
    if (target && target->IsActiveAndEnabled()) Guarded(object->Name(), [&] { (target->*call)(event); });
  }
}

}  // namespace

EventSystem& EventSystem::OfThisRun() {
  static PerRun<EventSystem> instance;
  return *instance;
}

EventSystem* EventSystem::Current() { return OfThisRun().enabled ? &OfThisRun() : nullptr; }

void EventSystem::SetEnabled(bool isEnabled) { enabled = isEnabled; }

Object* EventSystem::ObjectAt(const Vec2& screenPoint) {
  std::vector<Canvas*> canvases = TreeRoot()->GetAllInChildren<Canvas>();
  // This also guarantees the camera that the sort and the loop below dereference.
  std::erase_if(canvases, [](const Canvas* canvas) { return !CameraOf(canvas->Owner()); });
  // Camera depth outranks sorting order: depth 2 with order 0 beats depth 1 with order 1000. Equal
  // keys keep their order in the tree, and the reversed loop then tries the last drawn first.
  std::ranges::stable_sort(canvases, {},
                           [](const Canvas* canvas) { return std::pair(canvas->camera->depth, canvas->sortingOrder); });
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (Object* hit = TopmostWithin(canvas->Owner(), canvas->camera->ScreenToWorld(screenPoint))) return hit;
  }
  return nullptr;
}

Object* EventSystem::TargetAt(const Vec2& screenPoint) { return TargetObjectAbove(ObjectAt(screenPoint)); }

std::optional<Rect> EventSystem::VisibleRect(const Object* object) {
  const Camera* camera = CameraOf(object);
  if (!camera || !object->IsActive() || !object->WorldTransform().IsInvertible()) return std::nullopt;
  const auto onScreen = [camera](const Object* each) {
    return camera->WorldToScreenTransform().After(each->WorldTransform()).Bounds(each->LocalRect());
  };
  Rect visible = onScreen(object).Intersection({{}, Screen::Size()});
  // Walks from the object up to its canvas, both included. A rectangle from x 0 to 100 under a
  // clip from 50 to 200 is left with 50 to 100.
  for (const Object* each = object; each; each = each->Get<Canvas>() ? nullptr : each->Parent()) {
    if (const auto* group = Running<CanvasGroup>(each); group && group->alpha <= 0) return std::nullopt;
    if (Running<ClipRect>(each)) visible = visible.Intersection(onScreen(each));
  }
  // A text with no rectangle of its own is a point, and still visible.
  if (visible.max.x < visible.min.x || visible.max.y < visible.min.y) return std::nullopt;
  return visible;
}

PointerEvent EventSystem::EventAtPointer(PointerButton button) const {
  PointerEvent event{.position = Input::PointerPosition(), .button = button};
  event.hit = ObjectAt(event.position);
  // During a press the camera of the pressed object is used, even when the pointer has moved over
  // another canvas, so a drag's world positions stay comparable.
  if (const Camera* camera = CameraOf(press ? press->hit : event.hit)) {
    event.worldPosition = camera->ScreenToWorld(event.position);
  }
  event.worldPressPosition = press ? press->worldPosition : event.worldPosition;
  return event;
}

void EventSystem::Dispatch() {
  if (!enabled) {
    // Locking input in mid-press still sends the up and end-drag calls, so no widget stays
    // pressed, but no click.
    if (press) Release(EventAtPointer(press->button), false);
    return;
  }
  if (std::exchange(lastPosition, Input::PointerPosition()) != Input::PointerPosition()) {
    const PointerEvent event = EventAtPointer(press ? press->button : PointerButton::Left);
    Hover(event);
    if (press) Drag(event);
  }
  for (const PointerButton button : {PointerButton::Left, PointerButton::Right}) {
    if (Input::Pressed(button) && !press) Press(EventAtPointer(button));
  }
  // Tested after the press above, so a press and release that arrive in the same frame still make
  // a click.
  if (press && !Input::Held(press->button)) Release(EventAtPointer(press->button), true);
  if (Input::Wheel() != 0) {
    if (auto* target = TargetAbove(ObjectAt(lastPosition), &PointerTarget::WantsWheel)) target->OnWheel(Input::Wheel());
  }
}

void EventSystem::Hover(const PointerEvent& event) {
  Object* target = TargetObjectAbove(event.hit);
  if (target == hovered) return;
  Send(std::exchange(hovered, target), &PointerTarget::OnPointerExit, event);
  // Sent to hovered rather than target, as the exit handler may have destroyed that object.
  Send(hovered, &PointerTarget::OnPointerEnter, event);
}

void EventSystem::Press(PointerEvent event) {
  pressed = TargetObjectAbove(event.hit);
  // Kept even when nothing was hit, so that a press on empty space is followed to its release. It
  // also ends a text edit, below.
  press = event;
  if (InputField* field = InputField::Focused(); field && field->Owner() != pressed) field->EndEdit();
  Send(pressed, &PointerTarget::OnPointerDown, event);
}

void EventSystem::Drag(const PointerEvent& event) {
  if (!dragged) {
    // A move of 6 by 8 is exactly 10 and starts the drag. Until then the press can still become a
    // click.
    if (event.button != PointerButton::Left || glm::distance(event.position, press->position) < kDragThreshold) return;
    // The search starts from what was pressed, not from what is now under the pointer.
    dragged = TargetAbove(press->hit, &PointerTarget::WantsDrag);
    if (!dragged) return;
    // A list that starts to scroll takes the press away from the button inside it.
    if (dragged->Owner() != pressed) Send(std::exchange(pressed, nullptr), &PointerTarget::OnPointerUp, event);
    // Checked again, because the up handler may have destroyed the drag target. The first drag
    // frame gets both OnBeginDrag and OnDrag.
    if (dragged) Send(dragged->Owner(), &PointerTarget::OnBeginDrag, event);
  }
  if (dragged) Send(dragged->Owner(), &PointerTarget::OnDrag, event);
}

void EventSystem::Release(const PointerEvent& event, bool mayClick) {
  // The state is cleared before any handler runs, so a handler never meets a half-finished press.
  // The copies are Refs because the up handler may destroy either object.
  const Ref<Object> target = std::exchange(pressed, nullptr);
  const Ref<PointerTarget> wasDragged = std::exchange(dragged, nullptr);
  press.reset();
  Send(target, &PointerTarget::OnPointerUp, event);
  if (wasDragged) {
    // A drag ends without a click, even over the object where it began. Otherwise the release must
    // be over the same target object as the press.
    Send(wasDragged->Owner(), &PointerTarget::OnEndDrag, event);
  } else if (mayClick && target == TargetObjectAbove(event.hit)) {
    Send(target, &PointerTarget::OnPointerClick, event);
  }
}

}  // namespace trellway
