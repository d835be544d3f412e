/*
 * Completes the contents with the shared frame and the texts, and only then runs the normal
 * opening in Popup::Start. If the manager has no frame template, just the description is filled
 * in.
 */
#include "shell/popups/popup_combination.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/popups/popup_manager.h"
#include "shell/widgets/u_gui_extension.h"

namespace trellway {
namespace {

// With no text object, or with key and literal both empty, nothing is changed.
void Fill(Text* text, const std::string& key, const std::string& literal) {
  if (!text) return;
  if (!key.empty()) {
    UGuiExtension::SetLangValue(text, key);
  } else if (!literal.empty()) {
    text->SetText(literal);
  }
}

}  // namespace

void PopupCombination::Start() {
  if (PopupManager::Instance()->PrefabCombinationBG) AddFrame();
  Fill(TextDesc, keyTextDesc, strDesc);
  Popup::Start();
}

void PopupCombination::AddFrame() {
  auto* popups = PopupManager::Instance();
  Object* frame = Instantiate(popups->PrefabCombinationBG, Owner());
  // As the first sibling the frame is drawn behind the contents.
  frame->SetAsFirstSibling();
  Fill(frame->GetInChildren<Text>(), keyTextTitle, strTitle);

  auto* closeButton = frame->GetInChildren<Button>();
  if (showCloseButton) {
    closeButton->onClick.Add(this, [this] { OnEventClose(); });
    TweenScaleObject(closeButton->Owner(), kPopInSeconds, tweeningMaxDelay + totalListDelay + kPopInStagger);
  } else {
    closeButton->Owner()->SetActive(false);
    // Start runs after the manager has set blockerCloses from the options, so this overrides them:
    // with the button hidden, a touch on the blocker does not close the popup either.
    popups->DisableBackCloseEvent();
  }
}

}  // namespace trellway
