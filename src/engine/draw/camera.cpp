/*
 * Maps between world, screen and viewport by a single zoom, with the camera's position at the
 * middle of the screen. Viewport points go by way of the screen.
 */
#include "engine/draw/camera.h"

#include "engine/screen.h"

namespace trellway {
namespace {

Ref<Camera> mainCamera;

}  // namespace

Camera* Camera::Main() { return mainCamera; }

void Camera::MakeMain() { mainCamera = this; }

double Camera::OrthographicSize() const { return orthographicSize.value_or(Screen::Height() / 2); }

// On a screen of 1600 by 900, a half height of 225 shows 800 by 450 world units.
Vec2 Camera::ViewSize() const { return Screen::Size() * (2 * OrthographicSize() / Screen::Height()); }

Affine Camera::WorldToScreenTransform() const {
  const double zoom = Screen::Height() / (2 * OrthographicSize());
  return Affine::Pose(Screen::Size() / 2 - Vec2(Owner()->Position()) * zoom, 0, Vec2(zoom));
}

Vec2 Camera::WorldToViewport(const Vec3& point) const { return WorldToScreen(point) / Screen::Size(); }

Vec3 Camera::ViewportToWorld(const Vec2& point) const { return ScreenToWorld(point * Screen::Size()); }

}  // namespace trellway
