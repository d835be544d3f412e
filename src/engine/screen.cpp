/*
 * Keeps the screen size and orientation as PerRun data, so a value set in one run is back at 720
 * by 1280 or Portrait in the next.
 */
#include "engine/screen.h"

#include "engine/per_run.h"

namespace trellway {
namespace {

PerRun<Vec2> screenSize{Screen::kPortrait};
PerRun<DeviceOrientation> deviceOrientation{DeviceOrientation::Portrait};

}  // namespace

Vec2 Screen::Size() { return *screenSize; }

void Screen::SetSize(const Vec2& size) { screenSize = size; }

DeviceOrientation Screen::Orientation() { return *deviceOrientation; }

void Screen::SetOrientation(DeviceOrientation orientation) { deviceOrientation = orientation; }

}  // namespace trellway
