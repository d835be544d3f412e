// Selectable, the base of the widgets that can be pressed or greyed out, and the two simplest: Button and Toggle.
#pragma once

#include "engine/ui/pointer_target.h"

namespace trellway {

// While pressed it is drawn a little smaller and darker, and greyed while not interactable, children included. That
// happens only in drawing, so it never fights a tween.
class Selectable : public PointerTarget {
 public:
  enum class State { Normal, Pressed, Disabled };

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool isInteractable);
  State CurrentState() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { SetPressed(false); }

  bool showsState = true;
  double pressedScale = 0.95;

 protected:
  virtual void OnStateChanged(State /*state*/) {}
  bool Accepts(const PointerEvent& event) const { return interactable && event.button == PointerButton::Left; }

 private:
  void SetPressed(bool isPressed);

  bool interactable = true;
  bool pressed = false;
};

class Button : public Selectable {
 public:
  Button() = default;
  // The action lives as long as the button, so it may point at anything above the button in the tree.
  explicit Button(Action action);

  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
};

class Toggle : public Selectable {
 public:
  bool IsOn() const { return on; }
  void SetOn(bool isOn);
  // Shows a state kept elsewhere, such as a stored setting, without running the handlers.
  void ShowOn(bool isOn);

  void Awake() override { ShowValue(); }
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Object> shownWhenOn;
  Ref<Object> shownWhenOff;
  // Of the toggles below this object that name it, one is on at a time, and a tap cannot switch that one off.
  Ref<Object> group;
  Event<bool> onValueChanged;

 private:
  void ShowValue();

  bool on = false;
};

}  // namespace trellway
