/*
 * Edits a row of weights through the span that `weights()` gives, so changes go straight into the
 * level's data. Each change ends in `Refresh`, which redraws the numbers and, in a table with a
 * total, the graph.
 */
#include "editor/panels/map_tool_weight_table.h"

#include <cstdint>
#include <numeric>

#include <fmt/format.h>

#include "editor/map_tool_support.h"
#include "engine/ui/canvas.h"
#include "shell/util/text.h"

namespace trellway {

void MapToolWeightTable::Refresh() {
  for (std::size_t index = 0; index < rows.size(); ++index) {
    ShowNumber(rows[index].InputProb, weights()[index]);
    rows[index].ImageBlock->alpha = weights()[index] != 0 ? 1 : kUnusedAlpha;
  }
  if (TextTotalProb) CalculateGraph();
}

void MapToolWeightTable::CalculateGraph() {
  const std::span<const int> values = weights();
  // Summed in 64 bits, since typed weights can be large enough to overflow an `int` total.
  const std::int64_t total = std::accumulate(values.begin(), values.end(), std::int64_t{0});
  const bool isFull = total == kFullPercent;
  TextTotalProb->SetText(fmt::format("{}%", total));
  TextTotalProb->color = isFull ? kWhite : kEditorRed;
  groupGraph->alpha = isFull ? 1 : kUnusedAlpha;
  if (!isFull) return;

  double filled = 0;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    // Each fill includes the rows before it: shares of 20%, 30% and 50% fill to 0.2, 0.5 and 1.
    filled += values[index];
    rows[index].ImageGraph->fillAmount = std::clamp(filled / kFullPercent, 0.0, 1.0);
    rows[index].ImageGraph->SetEnabled(values[index] != 0);
  }
}

void MapToolWeightTable::OnChangedInputText(int index) {
  if (const auto value = ParseInt(rows.at(index).InputProb->GetText())) weights()[index] = *value;
  Refresh();
}

void MapToolWeightTable::OnPressControlProbButton(std::string_view buttonName) {
  const StepButton button(buttonName);
  int& weight = weights()[button.row];
  // The buttons keep a weight between 0 and full, a limit that typed numbers don't have.
  weight = std::clamp(weight + button.step, 0, kFullPercent);
  Refresh();
}

}  // namespace trellway
