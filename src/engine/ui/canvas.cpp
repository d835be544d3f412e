/*
 * Creates canvases with their cameras and refits each canvas on enabling and in every LateUpdate,
 * so it follows camera movement and screen size.
 */
#include "engine/ui/canvas.h"

#include "engine/screen.h"

namespace trellway {

Canvas* Canvas::AddWithCamera(Object* parent, std::string name, double depth) {
  auto* camera = parent->AddChild(name + "Camera")->Add<Camera>(depth);
  return parent->AddChild(std::move(name), {}, Screen::Size())->Add<Canvas>(camera);
}

void Canvas::FitToCamera() {
  if (!camera) return;
  Object* canvas = Owner();
  const Vec2 inherited = canvas->Parent() ? canvas->Parent()->WorldScale() : Vec2(1);
  if (inherited.x == 0 || inherited.y == 0) return;
  canvas->SetSize(Screen::Size());
  // A view 7.2 wide, a screen 720 wide and a parent scale of 2 give 0.01 / 2 = 0.005.
  canvas->SetLocalScale(camera->ViewSize() / Screen::Size() / inherited);
  canvas->SetPosition(Vec2(camera->Owner()->Position()));
}

}  // namespace trellway
