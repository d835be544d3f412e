#include "engine/draw/scene_painter.h"

#include <algorithm>

#include "engine/screen.h"
#include "engine/ui/button.h"

namespace trellway {
namespace {

constexpr Color kPressedTint{0.88, 0.88, 0.88};
constexpr Color kDisabledTint{0.68, 0.66, 0.68};

template <class T>
const T* Running(const std::unique_ptr<Component>& component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<const T*>(component.get()) : nullptr;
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
  const Vec2 centre = widget.Owner()->WorldTransform().Apply(widget.Owner()->LocalRect().Centre());
  const Affine shrink = Affine::Pose(centre * (1 - widget.pressedScale), 0, Vec2(widget.pressedScale));
  context.worldToScreen = context.worldToScreen.After(shrink);
}

void PaintWidgets(const Object& object, PaintContext context, DrawList& list) {
  bool clips = false;
  for (const auto& component : object.Components()) {
    if (const auto* group = Running<CanvasGroup>(component)) context.tint.a *= static_cast<float>(group->alpha);
    if (const auto* widget = Running<Selectable>(component)) ShowState(*widget, context);
    clips |= Running<ClipRect>(component) != nullptr;
  }
  for (const auto& component : object.Components()) {
    if (const auto* graphic = Running<Graphic>(component)) PaintGraphic(*graphic, context, list);
  }
  if (clips) {
    const Affine toScreen = context.worldToScreen.After(object.WorldTransform());
    context.clip = context.clip.Intersection(toScreen.Bounds(object.LocalRect()));
  }
  if (context.tint.a <= 0 || context.clip.IsEmpty()) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = *object.Child(i);
    if (child.IsActive() && !child.Get<Canvas>()) PaintWidgets(child, context, list);
  }
}

}  // namespace

void ScenePainter::Gather(const Object& object, Layer layer, double alpha, bool isUnderCanvas) {
  layer = object.OwnLayer().value_or(layer);
  for (const auto& component : object.Components()) {
    if (const auto* camera = Running<Camera>(component)) cameras.push_back({camera, {camera->depth, cameras.size()}});
    if (const auto* group = Running<CanvasGroup>(component)) alpha *= group->alpha;
    if (const auto* canvas = Running<Canvas>(component)) {
      canvases.push_back({canvas, {canvas->sortingOrder, canvases.size()}});
      isUnderCanvas = true;
    }
  }
  for (const auto& component : object.Components()) {
    if (const auto* graphic = isUnderCanvas ? nullptr : Running<Graphic>(component)) {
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
      if (canvas->camera == camera) PaintWidgets(*canvas->Owner(), view, list);
    }
  }
}

}  // namespace trellway
