// The pointer and the keys as they stand in this frame, fed by the window or the driver.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace trellway {

enum class PointerButton { Left, Right };

enum class Key {
  Escape,
  Return,
  Backspace,
  Tab,
  LeftShift,
  LeftControl,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  F12,
  Y,
  Left,
  Right,
  Home,
  End,
  Delete,
  A,
  V,
  RightControl,
};

// "Escape", "LeftShift", "1" and so on.
std::optional<Key> KeyNamed(std::string_view name);

struct InputEvent {
  enum class Kind { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::PointerMove;
  Vec2 position;  // In screen units; for the three pointer kinds.
  PointerButton button = PointerButton::Left;
  double wheel = 0;  // Notches, positive away from the player.
  Key key = Key::Escape;
  std::string text;
};

class Input {
 public:
  // Queues an event. A frame takes at most one press or release, so that the game sees every one of them.
  static void Post(InputEvent event);
  static bool HasQueuedEvents();

  static Vec2 PointerPosition();
  // Pressed and Released hold for the one frame of the change, Held from the press up to the release.
  static bool Pressed(PointerButton button = PointerButton::Left);
  static bool Held(PointerButton button = PointerButton::Left);
  static bool Released(PointerButton button = PointerButton::Left);
  static bool Pressed(Key key);
  static bool Held(Key key);
  static bool Released(Key key);
  // The same, and nobody who asks later in the frame hears of it.
  static bool TakeRelease(Key key);
  static double Wheel();
  static const std::string& TypedText();
  // Whether either Control key is held.
  static bool ControlHeld();

  // What a paste puts in. The platform names where it comes from; until then it is empty.
  static std::string ClipboardText();
  static void SetClipboardSource(std::function<std::string()> source);

 private:
  friend class World;
  static void BeginFrame();
};

}  // namespace trellway
