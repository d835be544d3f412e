/*
 * Scrolls by changing the content's anchored position, and drags, the wheel, coasting and calls
 * from code all go through MoveContentTo, which holds it within Travel. During a drag LateUpdate
 * measures the content's speed; once the drag ends, that speed carries the content on and fades.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/time.h"

namespace trellway {
namespace {

constexpr double kSpeedLeftAfterASecond = 0.05;
constexpr double kStopSpeed = 5;
// How quickly the remembered speed follows the finger, per second.
constexpr double kSpeedResponse = 20;

// The rectangle of a descendant in the space of `view`.
Rect RectIn(const Object* view, const Object* descendant) {
  // Applies each parent's pose in turn and stops before the view's own, so the result is in the
  // view's space.
  Affine toView;
  for (const Object* each = descendant; each && each != view; each = each->Parent()) {
    toView = Affine::Pose(each->LocalPosition(), each->LocalRotation(), each->LocalScale()).After(toView);
  }
  return toView.Bounds(descendant->LocalRect());
}

}  // namespace

Rect ScrollView::Travel() const {
  const Rect view = Owner()->LocalRect();
  const Rect inner = RectIn(Owner(), content);
  // Zero on an axis where the content fits, which leaves it a single position there.
  const Vec2 spare = glm::max(inner.Size() - view.Size(), Vec2{});
  const Vec2 atTopLeft = content->AnchoredPosition() + Vec2{view.min.x - inner.min.x, view.max.y - inner.max.y};
  // Content moves left to show its right side and up to show its bottom: 300 high in a view of
  // 100, it may rise by 200.
  return {atTopLeft - Vec2{spare.x, 0}, atTopLeft + Vec2{0, spare.y}};
}

void ScrollView::MoveContentTo(const Vec2& position) {
  const Rect travel = Travel();
  const Vec2 allowed = glm::clamp(position, travel.min, travel.max);
  const Vec2 now = content->AnchoredPosition();
  const Vec2 next{horizontal ? allowed.x : now.x, vertical ? allowed.y : now.y};
  // A request cut short by an edge or a locked axis ends the coasting on that axis.
  if (!SamePlace(next.x, position.x)) velocity.x = 0;
  if (!SamePlace(next.y, position.y)) velocity.y = 0;
  if (glm::distance(now, next) >= kRestDistance) content->SetAnchoredPosition(next);
}

double ScrollView::VerticalPosition() const {
  const Rect travel = Travel();
  // The highest position shows the bottom: with a travel from 0 to 200, a y of 50 gives 150 / 200
  // = 0.75.
  return travel.Size().y > 0 ? (travel.max.y - content->AnchoredPosition().y) / travel.Size().y : 1;
}

void ScrollView::SetVerticalPosition(double position) {
  const Rect travel = Travel();
  velocity = {};
  MoveContentTo({content->AnchoredPosition().x, Lerp(travel.max.y, travel.min.y, position)});
}

void ScrollView::Reveal(const Object* item) {
  const Rect view = Owner()->LocalRect();
  const Rect wanted = RectIn(Owner(), item);
  velocity = {};
  // In a view from 0 to 100, an item at -30 to 10 moves by 30 and one at 120 to 150 by -50. For an
  // item larger than the view, the top and right edges win.
  MoveContentTo(content->AnchoredPosition() + glm::min(glm::max(view.min - wanted.min, Vec2{}), view.max - wanted.max));
}

bool ScrollView::IsMoving() const { return isDragging || velocity != Vec2{}; }

void ScrollView::LateUpdate() {
  const double seconds = Time::UnscaledDeltaTime();
  if (!content || seconds <= 0) return;
  if (isDragging) {
    const Vec2 fingerVelocity = (content->AnchoredPosition() - lastContentPosition) / seconds;
    // At 60 frames a second this goes a third of the way each frame; the clamp stops a long frame
    // from overshooting.
    velocity = Lerp(velocity, fingerVelocity, Clamp01(kSpeedResponse * seconds));
  } else {
    // The power makes the fading independent of the frame rate.
    velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
    // Without a cutoff the speed would linger near zero and IsMoving would stay true.
    if (glm::length(velocity) < kStopSpeed) velocity = {};
    MoveContentTo(content->AnchoredPosition() + velocity * seconds);
  }
  lastContentPosition = content->AnchoredPosition();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  if (!content) return;
  isDragging = true;
  velocity = {};
  dragOrigin = lastContentPosition = content->AnchoredPosition();
  onBeginDrag.Invoke();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragging) return;
  // Measured from the press, not the last event, so a finger that went past an edge must come back
  // before the content follows.
  MoveContentTo(dragOrigin + Vec2(Owner()->ToLocal(event.worldPosition) - Owner()->ToLocal(event.worldPressPosition)));
}

void ScrollView::OnWheel(double notches) {
  if (!content) return;
  velocity = {};
  MoveContentTo(content->AnchoredPosition() + (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * scrollSensitivity));
}

}  // namespace trellway
