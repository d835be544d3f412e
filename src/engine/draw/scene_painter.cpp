/*
 * Walks the object tree once to gather the running cameras, the running canvases and the graphics
 * that are under no canvas, sorts the three lists, then paints them camera by camera into one draw
 * list. Each canvas subtree is walked again by PaintWidgets, which hands transform, tint and clip
 * down by value, so that siblings do not see each other's changes. Both walks ask the per-class
 * cache in Roles what a component is before they cast it.
 */
#include "engine/draw/scene_painter.h"

#include <algorithm>

#include "engine/screen.h"
#include "engine/ui/button.h"

namespace trellway {
namespace {

constexpr Color kPressedTint{0.88, 0.88, 0.88};
constexpr Color kDisabledTint{0.68, 0.66, 0.68};

// The kinds of component that painting looks for, a bit each.
template <class... Kinds>
struct KindSet {
  // The bit follows from T's place in Kinds, and is 0 when T is not listed. Canvas stands third in
  // PaintedKinds, so it gets 4.
  template <class T>
  static constexpr unsigned Bit() {
    unsigned bit = 1;
    unsigned found = 0;
    ((found |= std::is_same_v<T, Kinds> ? bit : 0, bit <<= 1), ...);
    return found;
  }
  static unsigned Of(const Component& component) {
    return ((dynamic_cast<const Kinds*>(&component) != nullptr ? Bit<Kinds>() : 0) | ...);
  }
};

using PaintedKinds = KindSet<Camera, CanvasGroup, Canvas, Graphic, Selectable, ClipRect>;

}  // namespace

unsigned ScenePainter::Roles::Of(const Component& component) {
  // The map is keyed by the dynamic class, so the casts run for the first component of a class and
  // later ones reuse its bits.
  const auto [known, isNew] = byClass.try_emplace(&typeid(component), 0);
  if (isNew) known->second = PaintedKinds::Of(component);
  return known->second;
}

namespace {

template <class T>
const T* Running(const std::unique_ptr<Component>& component, ScenePainter::Roles& roles) {
  // A kind that is missing from PaintedKinds would have no bit, and the test below would give null
  // for every component.
  static_assert(PaintedKinds::Bit<T>() != 0);
  return component->IsActiveAndEnabled() && (roles.Of(*component) & PaintedKinds::Bit<T>()) != 0
             ? static_cast<const T*>(component.get())
             : nullptr;
}

void PaintGraphic(const Graphic& graphic, const PaintContext& context, DrawList& list) {
  if (graphic.color.a * context.tint.a <= 0) return;
  Painter painter(list, context, graphic);
  graphic.Paint(painter);
}

void ShowState(const Selectable& widget, PaintContext& context) {
  if (!widget.showsState || widget.CurrentState() == Selectable::State::Normal) return;
  if (widget.CurrentState() == Selectable::State::Disabled) {
    context.tint = context.tint * kDisabledTint;
    return;
  }
  context.tint = context.tint * kPressedTint;
  // The offset keeps the centre where it is while the rest closes in on it. With a centre at x =
  // 100 and a scale of 0.9, the offset is 10, and 100 * 0.9 + 10 is 100 again.
  const Vec2 centre = widget.Owner()->WorldTransform().Apply(widget.Owner()->LocalRect().Centre());
  const Affine shrink = Affine::Pose(centre * (1 - widget.pressedScale), 0, Vec2(widget.pressedScale));
  context.worldToScreen = context.worldToScreen.After(shrink);
}

void PaintWidgets(const Object& object, PaintContext context, DrawList& list, ScenePainter::Roles& roles) {
  // The state is collected in a pass of its own, so that a group or widget also affects graphics
  // that stand before it in the component list.
  bool clips = false;
  for (const auto& component : object.Components()) {
    if (const auto* group = Running<CanvasGroup>(component, roles)) context.tint.a *= static_cast<float>(group->alpha);
    if (const auto* widget = Running<Selectable>(component, roles)) ShowState(*widget, context);
    clips |= Running<ClipRect>(component, roles) != nullptr;
  }
  for (const auto& component : object.Components()) {
    if (const auto* graphic = Running<Graphic>(component, roles)) PaintGraphic(*graphic, context, list);
  }
  // The narrower clip is for the children only; the object's own graphics were painted above with
  // the clip it was given.
  if (clips) {
    const Affine toScreen = context.worldToScreen.After(object.WorldTransform());
    context.clip = context.clip.Intersection(toScreen.Bounds(object.LocalRect()));
  }
  if (context.tint.a <= 0 || context.clip.IsEmpty()) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = *object.Child(i);
    // Gather lists a running canvas by itself, so painting it here too would draw it twice. The
    // test ignores whether the canvas is enabled, so a disabled one hides its subtree.
    const bool isCanvas = std::ranges::any_of(child.Components(), [&](const auto& component) {
      return (roles.Of(*component) & PaintedKinds::Bit<Canvas>()) != 0;
    });
    if (child.IsActive() && !isCanvas) PaintWidgets(child, context, list, roles);
  }
}

}  // namespace

void ScenePainter::Gather(const Object& object, Layer layer, double alpha, bool isUnderCanvas) {
  layer = object.OwnLayer().value_or(layer);
  for (const auto& component : object.Components()) {
    if (const auto* camera = Running<Camera>(component, roles)) {
      cameras.push_back({camera, {camera->depth, cameras.size()}});
    }
    if (const auto* group = Running<CanvasGroup>(component, roles)) alpha *= group->alpha;
    if (const auto* canvas = Running<Canvas>(component, roles)) {
      canvases.push_back({canvas, {canvas->sortingOrder, canvases.size()}});
      isUnderCanvas = true;
    }
  }
  for (const auto& component : object.Components()) {
    if (const auto* graphic = isUnderCanvas ? nullptr : Running<Graphic>(component, roles)) {
      // Compared from left to right: sorting layer, order, then depth, where z = 10 gives -10 and
      // is painted before z = 0. The running index settles ties in tree order, which the sort
      // alone would not promise.
      graphics.push_back({graphic,
                          layer,
                          alpha,
                          {graphic->sortingLayer, graphic->sortingOrder, -object.Position().z, graphics.size()}});
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i)->IsActive()) Gather(*object.Child(i), layer, alpha, isUnderCanvas);
  }
}

void ScenePainter::Paint(const Object& root, DrawList& list) {
  list.screenSize = Screen::Size();
  list.items.clear();
  graphics.clear();
  cameras.clear();
  canvases.clear();
  Gather(root, Layer(), 1, false);
  std::ranges::sort(graphics, {}, &WorldGraphic::rank);
  std::ranges::sort(cameras, {}, &Ranked<Camera>::rank);
  std::ranges::sort(canvases, {}, &Ranked<Canvas>::rank);

  for (const auto& [camera, cameraRank] : cameras) {
    const PaintContext view{camera->WorldToScreenTransform(), kWhite, {{}, list.screenSize}};
    for (const WorldGraphic& each : graphics) {
      if (each.layer != camera->layer) continue;
      PaintGraphic(*each.graphic, {view.worldToScreen, kWhite.WithAlpha(each.alpha), view.clip}, list);
    }
    for (const auto& [canvas, canvasRank] : canvases) {
      if (canvas->camera == camera) PaintWidgets(*canvas->Owner(), view, list, roles);
    }
  }
}

}  // namespace trellway
