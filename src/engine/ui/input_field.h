// InputField: one line of typed text, edited as on the desktop. A tap selects it all, so typing replaces it; the
// arrows, Home and End move the caret, Control with A selects all and with V pastes. Return, Tab or a tap elsewhere
// ends the edit, and Escape ends it with the text as it was before.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace trellway {

class InputField : public Selectable {
 public:
  InputField() { pressedScale = 1; }

  // The field being typed into, or null.
  static InputField* Focused();

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);

  void Awake() override { ShowText(); }
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

  Ref<Text> label;
  Ref<Object> placeholder;
  bool integersOnly = false;
  int characterLimit = 64;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  friend class EventSystem;

  void EndEdit();
  void TakeKeys();
  void Type(const std::string& typed);
  // Removes the selection, or else the character before the caret, or with `forward` the one after it.
  void Erase(bool forward);
  void MoveCaret(int characters);
  void ShowText();

  std::string text;
  std::string textBeforeEdit;
  std::size_t caret = 0;  // A byte offset, always at the start of a character.
  bool allSelected = false;
};

}  // namespace trellway
