/*
 * Arms a booster on a press, looks for a tap in each frame, and lets the derived class's Strike
 * act on the chosen cell. UseBooster starts Select, Select takes a cell from TappedCell and checks
 * it with CheckCanCrush, and UseOn holds play, strikes, completes the use and ends the turn.
 * `onSelect` keeps the loop going, so clearing it from outside disarms the booster.
 */
#include "session/boosters/targeted_booster.h"

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "board/moves/control_assistant.h"
#include "chips/chip.h"
#include "data/localizing_string_manager.h"
#include "engine/input.h"
#include "session/boosters/in_game_ui_booster_using_guide.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {

void TargetedBooster::UseBooster(bool isTutorial) {
  if (!CheckEnableBooster(isTutorial)) return;
  Booster::UseBooster(isTutorial);
  if (onSelect) return CancelBooster();

  ShowGuide();
  if (guide) {
    LocalizingStringManager::SetLangValue(guide->textGuide, guideKey);
    guide->SetIconImage(boosterType);
  }
  SoundSFX::Play(pressSound);
  selection.Stop();  // One that was disarmed a moment ago may not have noticed yet.
  selection = StartRoutine(Select());
}

Routine TargetedBooster::Select() {
  const Ref<GameMain> game = GameMain::main;
  onSelect = true;
  ControlAssistant::main->ReleasePressedChip();
  co_await game->WaitFor(&GameMain::CanIWait);

  while (onSelect) {
    if (!game->CanIWait() || game->CurrentTurn() == VSTurn::CPU) CancelBooster();
    // Armed in a lull of a turn, it must not strike while the obstacles still have their go.
    if (Slot* target = game->isPlaying && game->isTurnResultEnd ? TappedCell() : nullptr) {
      ControlAssistant::main->ReleasePressedChip();
      if (CheckCanCrush(target)) {
        // UseOn clears `onSelect`, so one arming gives one strike at most.
        co_await UseOn(target);
        co_return;
      }
      // A refused cell costs nothing: the effect runs beside this loop, and the booster stays
      // armed for another tap.
      StartRoutine(EffectSelectFail(target->Position()));
    }
    co_await NextFrame();
  }
}

bool TargetedBooster::CheckCanCrush(const Slot* slot) const {
  const BlockInterface* block = slot->GetBlock();
  return !block || block->EnableBoosterCandyPack();
}

Slot* TargetedBooster::TappedCell() {
  // A press while a popup is open belongs to the popup and does not pick a cell.
  if (!Input::Pressed() || PopupManager::Instance()->IsOpenPopupNow()) return nullptr;
  return ControlAssistant::main->GetSlotFromTouch();
}

Routine TargetedBooster::UseOn(Ref<Slot> slot) {
  const Ref<GameMain> game = GameMain::main;
  game->isPlaying = false;
  // A block takes one hit for each event, and may have had that of the present one.
  game->EventCounter();
  co_await Strike(slot);
  // Cleared before the test below, so that the booster does not stay armed when the cell has died.
  // In that case the use is not completed and no turn ends.
  onSelect = false;
  if (!slot) co_return;

  HideGuide();
  CompleteUseBooster();
  ControlAssistant::main->ReleasePressedChip();
  // The strike may have ended the level, and play must then stay stopped.
  if (!game->isGameResult) game->isPlaying = true;
  game->TurnEndAfterUsingBooster();
}

Object* TargetedBooster::ShowOnBoard(const Template& animation, const Vec2& position) {
  Object* shown = Instantiate(animation, GameMain::main->Owner());
  shown->SetPosition(Vec3{position, 0});
  return shown;
}

Chip* TargetedBooster::ClearCell(Slot* slot) {
  Chip* chip = slot->GetChip();
  if (slot->GetBlock()) {
    BoardManager::main->BlockCrush(slot->x, slot->y, /*radius=*/false);
  } else if (chip && chip->chipType != ChipType::BringDown && chip->chipType != ChipType::OreoCracker) {
    chip->DestroyChip();
  }
  // Read again, since the hit may have changed what is in the cell. A BringDown chip in a cell
  // without a block is left alone above and so comes back here, while a chip that is being
  // destroyed gives null.
  Chip* survivor = slot->GetChip();
  return survivor && !survivor->destroing ? survivor : nullptr;
}

void TargetedBooster::Occupy(Slot* slot, Chip* chip) {
  slot->SetChip(chip);
  chip->Owner()->SetLocalPosition(Vec3{});
}

}  // namespace trellway
