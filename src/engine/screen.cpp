#include "engine/screen.h"

#include "engine/per_run.h"

namespace trellway {
namespace {

PerRun<Vec2> screenSize{Screen::kPortrait};

}  // namespace

Vec2 Screen::Size() { return *screenSize; }

void Screen::SetSize(const Vec2& size) { screenSize = size; }

}  // namespace trellway
