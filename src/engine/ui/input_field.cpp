#include "engine/ui/input_field.h"

#include <cctype>

namespace trellway {
namespace {

Ref<InputField> focused;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

InputField* InputField::Focused() { return focused; }

void InputField::SetText(std::string newText) {
  if (text == newText) return;
  text = std::move(newText);
  ShowText();
  onValueChanged.Invoke(std::string(text));
}

void InputField::Update() {
  if (focused != this) return;
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  if (Input::Pressed(Key::Backspace)) Erase();
  if (Input::Pressed(Key::Return) || Input::Pressed(Key::Tab) || Input::Pressed(Key::Escape)) EndEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused != this) return;
  focused = nullptr;
  ShowText();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  focused = this;
  allSelected = true;
  ShowText();
}

void InputField::EndEdit() {
  focused = nullptr;
  ShowText();
  onEndEdit.Invoke(std::string(text));
}

void InputField::Type(const std::string& typed) {
  std::string next = allSelected ? "" : text;
  const std::size_t kept = next.size();
  for (const char byte : typed) {
    if (std::ssize(next) >= characterLimit && !IsContinuationByte(byte)) break;
    if (!integersOnly || std::isdigit(static_cast<unsigned char>(byte)) || (byte == '-' && next.empty())) next += byte;
  }
  if (next.size() == kept) return;
  allSelected = false;
  SetText(std::move(next));
}

void InputField::Erase() {
  std::string next = std::exchange(allSelected, false) ? "" : text;
  while (!next.empty() && IsContinuationByte(next.back())) next.pop_back();
  if (!next.empty()) next.pop_back();
  SetText(std::move(next));
}

void InputField::ShowText() {
  const bool isEditing = focused == this;
  if (label) label->SetText(isEditing ? text + "|" : text);
  if (placeholder) placeholder->SetActive(text.empty() && !isEditing);
}

}  // namespace trellway
