#include <algorithm>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "drive/move_rating.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"

namespace trellway {
namespace {

// Breaks ties between moves that look alike.
constexpr double kWhim = 0.5;
// A swap that is taken ends its turn well within this.
constexpr double kSwapSeconds = 1;

}  // namespace

int Driver::Bot(std::optional<int> moves) {
  if (!IsInLevel()) throw DriverError("no level is being played");
  // The end bonus is watched for as long as its passes change the board.
  const auto settle = [this] {
    Settle();
    if (!IsEndBonusIdle()) return;
    TapWidget(CPanelGameUI::Instance()->ObjTouchToSkipEndBonusTime.Get());
    Settle();
  };
  if (!IsBoardReady()) settle();

  int made = 0;
  while (made != moves && IsBoardReady()) {
    std::vector<RatedMove> options = RateMoves();
    for (RatedMove& option : options) option.rating += chance.Between(0, kWhim);
    std::ranges::stable_sort(options, std::greater(), &RatedMove::rating);
    const bool moved = std::ranges::any_of(options, [this](const RatedMove& option) {
      const int before = GameMain::main->MoveCount();
      Swap(option.from, option.to);
      return WaitUntil([before] { return !IsInLevel() || GameMain::main->MoveCount() != before; }, kSwapSeconds);
    });
    if (!moved) throw DriverError("the board is ready but takes no move");
    ++made;
    settle();
  }
  return made;
}

}  // namespace trellway
