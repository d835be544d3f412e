// Dropdown: one choice out of a list, which opens over everything else on its canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace trellway {

// The rows of the open list are buttons named "Option <text>", set in the caption's style and colour.
class Dropdown : public Selectable {
 public:
  const std::vector<std::string>& Options() const { return options; }
  // Keeps the chosen index as far as the new list allows, and tells nobody.
  void SetOptions(std::vector<std::string> newOptions);
  int Value() const { return value; }
  void SetValue(int index);

  void Awake() override { ShowValue(); }
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Text> caption;
  Sprite listSprite;
  Color listColor;
  Color chosenRowColor = kBlack.WithAlpha(0.15);
  double rowHeight = 36;
  int maxVisibleRows = 12;
  Event<int> onValueChanged;

 private:
  void OpenList();
  void AddRow(Object* content, int index);
  void ShowValue();

  std::vector<std::string> options;
  int value = 0;
  Ref<Object> openList;
};

}  // namespace trellway
