// The booster buttons, the guide that explains an armed one, and what they show on the board.
#pragma once

#include "data/booster_type.h"

namespace trellway {

class Object;

// Both kinds of button are named "Booster" and the kind, such as "BoosterPreHBomb".
Object* AddPreBoosterButton(Object* parent, BoosterType kind);
// It covers that much of the top of the HUD's layout.
void AddBoosterGuide(Object* layout, double height);

void RegisterBoosterTemplates();

}  // namespace trellway
