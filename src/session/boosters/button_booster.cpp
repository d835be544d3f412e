/*
 * Puts the booster component for a given type on the button's own object and passes presses on to
 * it. AddBoosterComponent has to run before the first press, because UseBoosterInterface uses
 * `booster` without testing it.
 */
#include "session/boosters/button_booster.h"

#include "session/boosters/booster_candy_pack.h"
#include "session/boosters/booster_line_bomb.h"
#include "session/boosters/booster_magic_hammer.h"
#include "session/boosters/booster_shuffle.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

Booster* AddKind(Object* button, BoosterType type) {
  switch (type) {
    case BoosterType::CandyPack:
      return button->Add<BoosterCandyPack>();
    case BoosterType::Shuffle:
      return button->Add<BoosterShuffle>();
    case BoosterType::HBomb:
      return button->Add<BoosterHBomb>();
    case BoosterType::VBomb:
      return button->Add<BoosterVBomb>();
    // Hammer has no case of its own and comes through here too.
    default:
      return button->Add<BoosterMagicHammer>();
  }
}

}  // namespace

void ButtonBooster::AddBoosterComponent(BoosterType type) { booster = AddKind(Owner(), type); }

void ButtonBooster::UseBoosterInterface() {
  UIManager::Instance()->shakeSelectedBooster = false;
  booster->UseBooster(/*isTutorial=*/false);
}

}  // namespace trellway
