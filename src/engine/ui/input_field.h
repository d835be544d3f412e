// InputField: one line of typed text. A tap selects it all, so typing replaces it; Return or a tap elsewhere ends.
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
  void Type(const std::string& typed);
  void Erase();
  void ShowText();

  std::string text;
  bool allSelected = false;
};

}  // namespace trellway
