/*
 * Replaces the texts that are given, then sets the font of the title and the message even where
 * the template's text was kept. TextButton is optional.
 */
#include "shell/popups/popup_common.h"

#include "data/localizing_string_manager.h"
#include "engine/ui/text.h"

namespace trellway {

void PopupCommon::SetText(const std::string& title, const std::string& message, const std::string& button) {
  if (!title.empty()) TextTitle->SetText(title);
  if (!message.empty()) TextMessage->SetText(message);
  if (TextButton && !button.empty()) TextButton->SetText(button);
  LocalizingStringManager::SetFont(TextTitle);
  LocalizingStringManager::SetFont(TextMessage);
}

}  // namespace trellway
