// The board's own turn: what moves and acts after the player's move has come to rest.
#include "board/board_manager.h"
#include "board/slot.h"
#include "session/game_main.h"

namespace trellway {

Routine GameMain::waitDynamicBoard(bool firstMove, double delayTime) {
  while (!Slot::isFirstJellyComplete) co_await NextFrame();
  if (delayTime > 0) {
    co_await Seconds(delayTime);
    if (!isGameResult) isPlaying = true;  // The level start held play back for this delay.
  }
  isTurnResultEnd = false;

  if (!isGameResult) {
    if (ObsPauseTurnCount != 0) {
      --ObsPauseTurnCount;
    } else {
      co_await waitDynamicBoardCommon(firstMove);
      // WIRE(obstacles): DoShotPastryBag, then DoBreedingSlime, each when the board has any.
    }
  }
  EventCounter();
}

Routine GameMain::waitDynamicBoardCommon([[maybe_unused]] bool moveBoardForce) {
  while (!completeBombCandyFactory) co_await NextFrame();
  if (isConnectedTrellway || isGameResult) co_return;
  // WIRE(obstacles): rails, moving groups, rotating groups, crows.
  SetBestMovesNull();
}

void GameMain::ActiveNumberChocolate([[maybe_unused]] int inOrder) {
  // WIRE(obstacles): ActiveNumberChocolate(inOrder) on each of listNumberChocolate.
}

}  // namespace trellway
