/*
 * Shows one picture group and takes the title and text from string keys that count from 1, so
 * index 0 reads TUTORIAL_TITLE_1.
 */
#include "session/popups/popup_lite_tutorial.h"

#include "data/localizing_string_manager.h"

namespace trellway {

void PopupLiteTutorial::SetData(int tutorialIndex) {
  // An index with no group, a negative one included, throws here before any text changes.
  ObjTutorailGroups.at(static_cast<std::size_t>(tutorialIndex))->SetActive(true);
  const std::string number = std::to_string(tutorialIndex + 1);
  LocalizingStringManager::SetLangValue(TextTutorialTitle, "TUTORIAL_TITLE_" + number);
  LocalizingStringManager::SetLangValue(TextTutorialDesc, "TUTORIAL_DESC_" + number);
}

}  // namespace trellway
