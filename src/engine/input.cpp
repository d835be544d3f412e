/*
 * Turns a queue of posted events into the state that the game reads during one frame. Post only
 * stores an event; BeginFrame clears the marks of the last frame and then applies events until one
 * of them ends the frame. What is left in the queue waits for later frames, in order.
 */
#include "engine/input.h"

#include <array>
#include <deque>
#include <utility>

#include "engine/per_run.h"

namespace trellway {
namespace {

// In the order of Key.
constexpr std::array<std::string_view, 22> kKeyNames{
    "Escape", "Return", "Backspace", "Tab",  "LeftShift", "LeftControl", "1",   "2",      "3", "4", "5",
    "6",      "F12",    "Y",         "Left", "Right",     "Home",        "End", "Delete", "A", "V", "RightControl"};

struct Switch {
  bool held = false;
  bool pressed = false;
  bool released = false;

  void Set(bool down) {
    pressed = down;  // Also when it is held already: that is a key repeating.
    // Depends on the old value of held, so it must come before the line that overwrites it.
    released = held && !down;
    held = down;
  }
};

struct InputState {
  std::deque<InputEvent> queue;
  Vec2 position{-1, -1};
  std::array<Switch, 2> buttons;
  std::array<Switch, kKeyNames.size()> keys;
  double wheel = 0;
  std::string typed;
  std::function<std::string()> clipboard;
};

PerRun<InputState> state;

Switch& SwitchOf(PointerButton button) { return state->buttons.at(static_cast<std::size_t>(button)); }
Switch& SwitchOf(Key key) { return state->keys.at(static_cast<std::size_t>(key)); }

// Returns whether the frame can take more events after this one.
bool Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerMove:
      state->position = event.position;
      return true;
    case Kind::Wheel:
      // Adds up, because several wheel events can fall in one frame.
      state->wheel += event.wheel;
      return true;
    case Kind::PointerDown:
    case Kind::PointerUp:
      // A press or release carries its own position, so it counts where it happened even without a
      // move before it.
      state->position = event.position;
      SwitchOf(event.button).Set(event.kind == Kind::PointerDown);
      return false;
    case Kind::KeyDown:
    case Kind::KeyUp:
      SwitchOf(event.key).Set(event.kind == Kind::KeyDown);
      return false;
    case Kind::Text:
      state->typed = event.text;
      return false;
  }
  return false;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  const auto* found = std::ranges::find(kKeyNames, name);
  if (found == kKeyNames.end()) return std::nullopt;
  // The index in the table is the value of the enum: "Tab" is at 3, and so is Key::Tab. A key
  // added to one list needs the same place in the other.
  return static_cast<Key>(found - kKeyNames.begin());
}

void Input::Post(InputEvent event) { state->queue.push_back(std::move(event)); }
bool Input::HasQueuedEvents() { return !state->queue.empty(); }

Vec2 Input::PointerPosition() { return state->position; }
bool Input::Pressed(PointerButton button) { return SwitchOf(button).pressed; }
bool Input::Held(PointerButton button) { return SwitchOf(button).held; }
bool Input::Released(PointerButton button) { return SwitchOf(button).released; }
bool Input::Pressed(Key key) { return SwitchOf(key).pressed; }
bool Input::Held(Key key) { return SwitchOf(key).held; }
bool Input::Released(Key key) { return SwitchOf(key).released; }
bool Input::TakeRelease(Key key) { return std::exchange(SwitchOf(key).released, false); }
double Input::Wheel() { return state->wheel; }
const std::string& Input::TypedText() { return state->typed; }
bool Input::ControlHeld() { return Held(Key::LeftControl) || Held(Key::RightControl); }

std::string Input::ClipboardText() { return state->clipboard ? state->clipboard() : ""; }
void Input::SetClipboardSource(std::function<std::string()> source) { state->clipboard = std::move(source); }

void Input::BeginFrame() {
  InputState& now = *state;
  // Held stays as it is, since it lasts over frames until a release is applied.
  for (Switch& button : now.buttons) button.pressed = button.released = false;
  for (Switch& key : now.keys) key.pressed = key.released = false;
  now.wheel = 0;
  now.typed.clear();

  // If the pointer goes from (0, 0) to (10, 0) and a release follows, the loop stops before the
  // release. The next frame starts at (10, 0), finds no movement yet and applies it, so a release
  // at the front cannot wait for ever.
  const Vec2 before = now.position;
  while (!now.queue.empty()) {
    // A flick must be seen as a drag before it is seen as a release.
    if (now.queue.front().kind == InputEvent::Kind::PointerUp && now.position != before) break;
    const bool takesMore = Apply(now.queue.front());
    now.queue.pop_front();
    if (!takesMore) break;
  }
}

}  // namespace trellway
