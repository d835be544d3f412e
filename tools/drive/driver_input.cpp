/*
 * Turns taps, drags and keys into input events and runs frames until the game has taken them. The
 * gestures go through Send, which empties the queue before it returns, so a press and its release
 * are not queued together. Tap finds a widget by name and ends in Click, at a point where that
 * widget is hit.
 */
#include "app/game_app.h"
#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/diagnostics/log.h"
#include "engine/ui/event_system.h"

namespace trellway {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 3;

// The pointer targets of that name, in view or not.
std::vector<PointerTarget*> WidgetsNamed(std::string_view name) {
  auto targets = TreeRoot()->GetAllInChildren<PointerTarget>();
  std::erase_if(targets, [name](const PointerTarget* target) { return target->Owner()->Name() != name; });
  return targets;
}

const Object* TappableWidget(std::string_view name) {
  // Names may repeat; the first widget that can be tapped wins.
  for (const PointerTarget* target : WidgetsNamed(name)) {
    if (TapPoint(target->Owner())) return target->Owner();
  }
  return nullptr;
}

}  // namespace

void Driver::Send(InputEvent event) {
  Input::Post(std::move(event));
  while (Input::HasQueuedEvents()) Step();
}

bool Driver::CanTap(std::string_view name) const { return TappableWidget(name) != nullptr; }

void Driver::Tap(std::string_view name) {
  if (const Object* widget = TappableWidget(name)) return TapWidget(widget);
  if (WidgetsNamed(name).empty()) throw DriverError(fmt::format("no widget named \"{}\" is shown", name));
  throw DriverError(fmt::format("\"{}\" is covered, out of view or disabled", name));
}

// Does nothing when TapPoint finds no spot to hit. The widget must not be null, as TapPoint
// dereferences it.
void Driver::TapWidget(const Object* widget) {
  if (const auto point = TapPoint(widget)) Click(*point);
}

void Driver::Click(const Vec2& point, PointerButton button) {
  Send({.kind = Kind::PointerDown, .position = point, .button = button});
  Send({.kind = Kind::PointerUp, .position = point, .button = button});
}

void Driver::Drag(const Vec2& from, const Vec2& to) {
  Send({.kind = Kind::PointerDown, .position = from});
  // The last move has fraction 1 and lands on the target before the release: from x 100 to 160 the
  // pointer passes 120, 140 and 160.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Send({.kind = Kind::PointerMove, .position = Lerp(from, to, static_cast<double>(frame) / kDragFrames)});
  }
  Send({.kind = Kind::PointerUp, .position = to});
}

void Driver::Wheel(const Vec2& point, double notches) {
  // The wheel event is sent without a position, so the pointer is moved there first.
  Send({.kind = Kind::PointerMove, .position = point});
  Send({.kind = Kind::Wheel, .wheel = notches});
}

void Driver::PressKey(Key key) {
  HoldKey(key, true);
  HoldKey(key, false);
}

void Driver::HoldKey(Key key, bool isDown) { Send({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key}); }

void Driver::Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }

bool Driver::Close() {
  const bool closes = app->MayClose();
  Step();
  return closes;
}

}  // namespace trellway
