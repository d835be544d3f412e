/*
 * Raises a milk level kept in GameMain by one row per hit. On the hit that reaches the target row
 * it allows crackers, then clears the bells and the listed cartons together.
 */
#include "obstacles/blocks/milk_carton.h"

#include "board/manager/board_manager.h"
#include "session/game_main.h"

namespace trellway {
namespace {
constexpr double kSplashSeconds = 1;
}  // namespace

void MilkCarton::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying) return;
  GameMain& game = *GameMain::main;
  BoardManager& board = *BoardManager::main;
  board.GenerateMilkTileRow(++game.curOreoMilkHeight);
  if (game.curOreoMilkHeight < game.targetOreoMilkHeight) {
    PlayCrushEffect(kSplashSeconds);
    SetTrigger("SetHit");
    return;
  }

  game.canMakeOreoCracker = true;
  // The exchange empties the board's list before the loop, so nothing done during the removal can
  // change the sequence being walked.
  for (Object* bell : std::exchange(board.listCowBell, {})) Destroy(bell);
  for (MilkCarton* carton : std::exchange(board.listMilkCarton, {})) {
    if (carton) carton->DestroyMilkCarton();
  }
}

void MilkCarton::DestroyMilkCarton() {
  PlayCrushEffect(kSplashSeconds);
  Vanish();
}

}  // namespace trellway
