/*
 * Turns pointer events into pressed, disabled and on states. A setter reports only a real change,
 * by swapping in the new value first and comparing it with the old, so handlers already see the
 * new state. Clicks go through Accepts again, as a widget may be disabled between press and
 * release.
 */
#include "engine/ui/button.h"

namespace trellway {

Selectable::State Selectable::CurrentState() const {
  if (!interactable) return State::Disabled;
  return pressed ? State::Pressed : State::Normal;
}

void Selectable::SetInteractable(bool isInteractable) {
  if (std::exchange(interactable, isInteractable) != isInteractable) OnStateChanged(CurrentState());
}

void Selectable::SetPressed(bool isPressed) {
  if (std::exchange(pressed, isPressed) != isPressed) OnStateChanged(CurrentState());
}

void Selectable::OnPointerDown(const PointerEvent& event) { SetPressed(Accepts(event)); }

void Selectable::OnPointerUp(const PointerEvent&) { SetPressed(false); }

Button::Button(Action action) { onClick.Add(this, std::move(action)); }

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) onClick.Invoke();
}

void Toggle::SetOn(bool isOn) {
  if (std::exchange(on, isOn) == isOn) return;
  ShowValue();
  // Each SetOn(false) skips this branch, so the recursion stops one level down, and the others'
  // handlers run before this toggle's.
  if (on && group) {
    for (Toggle* other : group->GetAllInChildren<Toggle>(Search::IncludeInactive)) {
      if (other != this && other->group == group) other->SetOn(false);
    }
  }
  onValueChanged.Invoke(isOn);
}

void Toggle::ShowOn(bool isOn) {
  on = isOn;
  ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // Within a group this passes true whatever the state, so tapping the toggle that is on changes
  // nothing.
  if (Accepts(event)) SetOn(!on || group);
}

void Toggle::ShowValue() {
  if (shownWhenOn) shownWhenOn->SetActive(on);
  if (shownWhenOff) shownWhenOff->SetActive(!on);
}

}  // namespace trellway
