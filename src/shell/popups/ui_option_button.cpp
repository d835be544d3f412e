/*
 * Cancels a booster first if a game exists and its CanIWait() agrees, then opens the settings and
 * passes on the menu type.
 */
#include "shell/popups/ui_option_button.h"

#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_setting.h"
#include "shell/ui_manager.h"

namespace trellway {

void UIOptionButton::OnPressMainButton() {
  if (GameMain::main && GameMain::main->CanIWait()) UIManager::Instance()->CancelBooster();
  PopupManager::Instance()->Open<PopupSetting>(PopupType::PopupSetting)->SetPopup(optionMenuType);
}

}  // namespace trellway
