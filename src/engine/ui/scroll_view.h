// ScrollView: moves a larger content child inside its own rectangle, by drag and wheel. Add a ClipRect beside it.
#pragma once

#include "engine/ui/pointer_target.h"

namespace trellway {

class ScrollView : public PointerTarget {
 public:
  // From 0 at the bottom to 1 at the top of the content.
  double VerticalPosition() const;
  void SetVerticalPosition(double position);
  // Scrolls just far enough to show a descendant of the content.
  void Reveal(const Object* item);
  bool IsMoving() const;

  void LateUpdate() override;
  void OnDisable() override { isDragging = false; }
  void OnPointerDown(const PointerEvent&) override { velocity = {}; }
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  bool WantsWheel() const override { return true; }
  void OnWheel(double notches) override;

  // Content smaller than the view rests at its top left.
  Ref<Object> content;
  bool horizontal = false;
  bool vertical = true;
  double scrollSensitivity = 60;  // Units a notch of the wheel.
  Vec2 velocity;
  Event<> onBeginDrag;

 private:
  // The anchored positions that the content may take.
  Rect Travel() const;
  void MoveContentTo(const Vec2& position);

  bool isDragging = false;
  Vec2 dragOrigin;
  Vec2 lastContentPosition;
};

}  // namespace trellway
