// The settings: music and effects, the social account, help, and the way out of the app or the level.
#pragma once

#include "shell/popups/popup.h"
#include "shell/popups/ui_option_button.h"

namespace trellway {

class Text;
class Toggle;

class PopupSetting : public Popup {
 public:
  void SetPopup(UIOptionButton::OptionMenuType menuType);

  void OnEnable() override;
  void Update() override;
  void OnEventClose() override;

  // A toggle that is on means muted.
  void OnToggleSoundBGMButton(bool changed);
  void OnToggleSoundEffectButton(bool changed);
  void OnPressButtonFacebook();
  void OnPressTitle();
  void OnPressGameQuit();
  void OnPressCopyToClipboard();
  void OnPressHelpShiftFAQ();
  // This title has no game service, so no button is bound to these.
  void OnPressGPGSRanking() {}
  void OnPressGPGSAchievement() {}
  void OnPressGPGSLoginOrLogout() {}

  Ref<Object> buttonHome;
  Ref<Object> buttonQuit;
  Ref<Object> ObjSignIn;  // The social button's two faces.
  Ref<Object> ObjSignOut;
  Ref<Toggle> ToggleSoundBGMButton;
  Ref<Toggle> ToggleSoundEffectButton;
  Ref<Text> deviceID;
  Ref<Text> DebugBuildVersion;

 private:
  UIOptionButton::OptionMenuType type = UIOptionButton::OptionMenuType::Lobby;
};

// A button that opens the help page.
class ButtonLinkToCSUrl : public Component {
 public:
  static void OnPressButton();
};

}  // namespace trellway
