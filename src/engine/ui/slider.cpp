/*
 * Keeps a number in its range and shows it by the fill and the handle. Pointer, range and code all
 * change it through SetValue, which notifies listeners only of a real change.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace trellway {

void Slider::SetValue(double newValue) {
  newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  const bool changed = std::exchange(value, newValue) != newValue;
  // Needed even for an unchanged value, since SetRange may have moved its place in the range.
  ShowValue();
  if (changed) onValueChanged.Invoke(value);
}

void Slider::SetRange(double min, double max) {
  minValue = min;
  maxValue = std::max(min, max);
  SetValue(value);
}

void Slider::Awake() {
  showsState = showsState && !isGauge;
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
  const Object* track = handle ? handle->Parent() : Owner();
  const Rect span = track->LocalRect();
  if (isGauge || !Accepts(event) || span.Size().x <= 0) return;
  // On a track from -100 to 100, x = -50 is a quarter of the way: 2 in a range of 0 to 8.
  SetValue(Lerp(minValue, maxValue, (track->ToLocal(event.worldPosition).x - span.min.x) / span.Size().x));
}

void Slider::ShowValue() {
  const double fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->SetAnchor({fraction, 0.5});
}

}  // namespace trellway
