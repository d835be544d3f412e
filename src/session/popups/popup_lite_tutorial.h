// PopupLiteTutorial: explains one idea of the game with a picture and a few words.
#pragma once

#include <vector>

#include "shell/popups/popup.h"

namespace trellway {

class Text;

class PopupLiteTutorial : public Popup {
 public:
  // Counted from 0.
  void SetData(int tutorialIndex);

  // Set by the template.
  std::vector<Ref<Object>> ObjTutorailGroups;
  Ref<Text> TextTutorialTitle;
  Ref<Text> TextTutorialDesc;
};

}  // namespace trellway
