/*
 * Edits one line of text from the keyboard while the field has focus. A press takes focus and
 * selects everything, Update passes the frame's keys to Type, Erase and MoveCaret, and EndEdit
 * gives focus up. The caret is a byte offset into UTF-8 text, kept at the start of a character by
 * stepping over continuation bytes. ShowText redraws the label from text, caret and selection, so
 * a change to any of them must be followed by it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cctype>

namespace trellway {
namespace {

// Shared by all fields, so only one edits at a time.
Ref<InputField> focused;

// Selected text is drawn in this colour, as layout never measures text to draw a band behind it.
constexpr std::string_view kSelectedColour = "<color=#2f8fff>";

// In a two-byte character such as C3 A9, the second byte masked with C0 gives 80, so only the
// first counts as a character.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

InputField* InputField::Focused() { return focused; }

void InputField::SetText(std::string newText) {
  if (text == newText) return;
  text = std::move(newText);
  ShowText();
  // Handlers get a copy, so one that sets the text again does not alter the value being passed on.
  onValueChanged.Invoke(std::string(text));
}

void InputField::Update() {
  if (focused == this) TakeKeys();
}

void InputField::TakeKeys() {
  if (Input::ControlHeld()) {
    if (Input::Pressed(Key::A)) {
      allSelected = true;
      ShowText();
    }
    if (Input::Pressed(Key::V)) Type(Input::ClipboardText());
  } else if (!Input::TypedText().empty()) {
    Type(Input::TypedText());
  }
  if (Input::Pressed(Key::Backspace)) Erase(false);
  if (Input::Pressed(Key::Delete)) Erase(true);
  if (Input::Pressed(Key::Left)) MoveCaret(-1);
  if (Input::Pressed(Key::Right)) MoveCaret(1);
  // The byte count is at least the number of characters, so it is enough steps to reach the start,
  // where MoveCaret stops.
  if (Input::Pressed(Key::Home)) MoveCaret(-std::ssize(text));
  if (Input::Pressed(Key::End)) MoveCaret(std::ssize(text));
  // Restoring comes before EndEdit, so onEndEdit reports the old text.
  if (Input::Pressed(Key::Escape)) SetText(textBeforeEdit);
  if (Input::Pressed(Key::Return) || Input::Pressed(Key::Tab) || Input::Pressed(Key::Escape)) EndEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling drops the focus but keeps the text typed so far, and does not invoke onEndEdit.
  if (focused != this) return;
  focused = nullptr;
  ShowText();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  // Taken only on gaining focus, so a second press in the field does not change what Escape
  // restores.
  if (focused != this) textBeforeEdit = text;
  focused = this;
  allSelected = true;
  caret = text.size();
  ShowText();
}

void InputField::EndEdit() {
  focused = nullptr;
  allSelected = false;
  ShowText();
  onEndEdit.Invoke(std::string(text));
}

// A paste is typed as it stands but for its line breaks, and takes only what the field would take from the keys.
void InputField::Type(const std::string& typed) {
  std::string next = allSelected ? "" : text.substr(0, caret);
  const std::size_t kept = next.size();
  const std::string after = allSelected ? "" : text.substr(caret);
  int length = 0;
  for (std::size_t index = 0; index < next.size() + after.size(); ++index) {
    const char byte = index < next.size() ? next[index] : after[index - next.size()];
    length += IsContinuationByte(byte) ? 0 : 1;
  }
  for (const char byte : typed) {
    if (byte == '\n' || byte == '\r') continue;
    const bool starts = !IsContinuationByte(byte);
    // The limit is tested only where a character starts, so one that was let in gets its remaining
    // bytes too.
    if (starts && length >= characterLimit) break;
    // A minus may only come first: typed at the start of 5 it gives -5, but before -5 it is
    // refused.
    const bool fits = !integersOnly || std::isdigit(static_cast<unsigned char>(byte)) ||
                      (byte == '-' && next.empty() && (after.empty() || after[0] != '-'));
    if (!fits) continue;
    next += byte;
    length += starts ? 1 : 0;
  }
  // If nothing was accepted, a selection survives and the text stays.
  if (next.size() == kept) return;
  allSelected = false;
  caret = next.size();
  SetText(next + after);
  // Typing 7 over a selected 7 leaves the text equal, so SetText returns early and this call
  // removes the highlight.
  ShowText();
}

void InputField::Erase(bool forward) {
  if (std::exchange(allSelected, false)) {
    caret = 0;
    SetText("");
    return ShowText();
  }
  std::size_t from = caret;
  std::size_t to = caret;
  if (forward && to < text.size()) {
    for (++to; to < text.size() && IsContinuationByte(text[to]); ++to) {
    }
  } else if (!forward && from > 0) {
    // Steps back over continuation bytes to the first byte, so a character is erased whole.
    for (--from; from > 0 && IsContinuationByte(text[from]); --from) {
    }
  }
  if (from == to) return;
  caret = from;
  SetText(text.substr(0, from) + text.substr(to));
  ShowText();
}

// A selection gives way to the caret at the side that the arrow points to.
void InputField::MoveCaret(int characters) {
  if (std::exchange(allSelected, false)) {
    caret = characters < 0 ? 0 : text.size();
    return ShowText();
  }
  for (; characters < 0 && caret > 0; ++characters) {
    for (--caret; caret > 0 && IsContinuationByte(text[caret]); --caret) {
    }
  }
  for (; characters > 0 && caret < text.size(); --characters) {
    for (++caret; caret < text.size() && IsContinuationByte(text[caret]); ++caret) {
    }
  }
  ShowText();
}

void InputField::ShowText() {
  const bool isEditing = focused == this;
  // SetText may have shortened the text from outside, and substr throws if the caret lies past the
  // end.
  caret = std::min(caret, text.size());
  if (label) {
    if (!isEditing) {
      label->SetText(text);
    } else if (allSelected && !text.empty()) {
      label->SetText(std::string(kSelectedColour) + text + "</color>|");
    } else {
      label->SetText(text.substr(0, caret) + "|" + text.substr(caret));
    }
  }
  if (placeholder) placeholder->SetActive(text.empty() && !isEditing);
}

}  // namespace trellway
