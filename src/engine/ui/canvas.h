// Canvas, the root of a tree of widgets, and the two components that act on all that is below them.
#pragma once

#include "engine/draw/camera.h"

namespace trellway {

// Keeps its object over the whole view of a camera, one unit to a screen unit. What is below it is drawn and hit in
// tree order, after the camera's layer.
class Canvas : public Component {
 public:
  explicit Canvas(Camera* camera, int sortingOrder = 0) : camera(camera), sortingOrder(sortingOrder) {}

  // Adds a child that is a canvas with a camera of its own at that depth, and returns the canvas.
  static Canvas* AddWithCamera(Object* parent, std::string name, double depth);

  void FitToCamera();

  void OnEnable() override { FitToCamera(); }
  void LateUpdate() override { FitToCamera(); }

  Ref<Camera> camera;
  int sortingOrder;  // Among the canvases of one camera.
};

// Fades everything below it, in the world too, and can let the pointer through.
class CanvasGroup : public Component {
 public:
  double alpha = 1;
  bool takesPointer = true;
};

// Hides, from the eye and from the pointer, whatever below it lies outside its rectangle.
class ClipRect : public Component {};

}  // namespace trellway
