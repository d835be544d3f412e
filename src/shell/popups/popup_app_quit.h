// The popups on the way out of the app.
#pragma once

#include "shell/popups/popup.h"

namespace trellway {

class SpriteGraphic;

// Asks whether to leave, and may then hand over to the promotion below.
class PopupAppQuit : public Popup {
 public:
  void OnEventOK() override;
  void OnEventAppQuitByBackButton();
};

// Asks whether to leave while showing another title. With no title to show, the app quits at once.
class PopupAppQuitCrossPromotion : public Popup {
 public:
  void Start() override;
  void OnEventOK() override;
  void OnPressDownload();

  Ref<SpriteGraphic> ImageCrossPromotion;
};

}  // namespace trellway
