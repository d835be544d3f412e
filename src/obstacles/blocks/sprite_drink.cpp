/*
 * Sets a drink's colour and level, then takes one level per accepted hit, changing the sprite
 * until the last level counts for the goal and the block vanishes.
 */
#include "obstacles/blocks/sprite_drink.h"

#include "board/cells/slot.h"
#include "session/game_main.h"

namespace trellway {
namespace {
constexpr double kFizzSeconds = 1;
}  // namespace

void SpriteDrink::Initialize(int colorId, int levelIndex) {
  Initialize();
  DrinkID = colorId;
  Level = levelIndex + 1;
  // Types run by colour, then by level: colour 2 with levelIndex 1 is 3 * 2 + 1 = 7 places after
  // the first.
  blockType = IBlockType::SpriteDrink_1_HP1 + (kLevels * colorId + levelIndex);
  spriteRenderer->sprite = levelSprites.at(levelIndex);
}

// A hit of another colour uses up the event too.
void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
  if (TakeHit() && (DrinkID == fromCrushId || DrinkID == subId)) CrushSpriteDrink();
}

void SpriteDrink::CrushSpriteDrink() {
  if (destroying) return;
  PlayCrushEffect(kFizzSeconds);
  if (--Level > 0) {
    spriteRenderer->sprite = levelSprites.at(Level - 1);
    SetTrigger("SetHit");
    return;
  }

  // Copied before Vanish, because the rescue check after it still needs the cell.
  const BoardPosition cell = slot->Cell();
  GameMain::main->DecreaseCollect(CollectBlockType::CarbonatedDrink, /*countPrevValue=*/true);
  Vanish();
  GameMain::main->CheckRescueGingerMan(cell.x, cell.y);
}

}  // namespace trellway
