// A table of percentages with their total and a stacked bar: the colour drops, the bring-down kinds, the throws.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace trellway {

class CanvasGroup;
class Image;
class InputField;
class Text;

class MapToolWeightTable : public Component {
 public:
  struct Row {
    Ref<InputField> InputProb;
    Ref<CanvasGroup> ImageBlock;
    Ref<Image> ImageGraph;
  };

  void Refresh();
  void OnChangedInputText(int index);
  void OnPressControlProbButton(std::string_view buttonName);

  std::function<std::span<int>()> weights;  // Those of the level being edited.
  std::vector<Row> rows;
  // A table without these has no total.
  Ref<Text> TextTotalProb;
  Ref<CanvasGroup> groupGraph;

 private:
  void CalculateGraph();
};

}  // namespace trellway
