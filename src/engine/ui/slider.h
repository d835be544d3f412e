// Slider: a number in a range, shown as a bar from left to right. As a gauge, set `isGauge` and it ignores the pointer.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace trellway {

class Slider : public Selectable {
 public:
  Slider() { pressedScale = 1; }

  double Value() const { return value; }
  void SetValue(double newValue);
  double MinValue() const { return minValue; }
  double MaxValue() const { return maxValue; }
  void SetRange(double min, double max);

  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag() const override { return !isGauge; }
  void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

  Ref<Image> fill;     // Its fill amount follows the value.
  Ref<Object> handle;  // Its anchor moves along its parent.
  bool wholeNumbers = false;
  bool isGauge = false;
  Event<double> onValueChanged;

 private:
  void FollowPointer(const PointerEvent& event);
  void ShowValue();

  double minValue = 0;
  double maxValue = 1;
  double value = 0;
};

}  // namespace trellway
