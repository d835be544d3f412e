// The pieces of the shell that other areas' templates use.
#pragma once

#include "engine/math.h"
#include "shell/popups/ui_option_button.h"

namespace trellway {

class Button;
class Object;

// Adds the managers that last for the whole run. The first scene's root goes beside them, never above them: it is
// destroyed or deactivated when that scene is left.
void AddManagers(Object* scene);

// The gear, named "ButtonOption".
Button* AddOptionButton(Object* parent, const Vec2& position, UIOptionButton::OptionMenuType menuType);

// For the shell's own files.
void AddUIManager(Object* managers);
void RegisterShellPopups();

}  // namespace trellway
