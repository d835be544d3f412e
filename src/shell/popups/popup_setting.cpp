#include "shell/popups/popup_setting.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/services/device.h"
#include "platform/services/reachability.h"
#include "platform/services/social.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/scenes/scene_title.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using OptionMenuType = UIOptionButton::OptionMenuType;

bool IsSignedIn() {
  // WIRE(services): FacebookManager's IsLogin.
  return Social().IsLoggedIn();
}

}  // namespace

void PopupSetting::SetPopup(OptionMenuType menuType) {
  type = menuType;
  // WIRE(data): deviceID shows PlayerDataManager's GetDeviceID().
  if (DebugBuildVersion) DebugBuildVersion->SetText(VersionLabel());
  buttonHome->SetActive(type == OptionMenuType::Lobby);
  buttonQuit->SetActive(type == OptionMenuType::Game);
  // WIRE(shop): when type is Game, AdNetworkManager's ShowBanner().
}

void PopupSetting::OnEnable() {
  Popup::OnEnable();
  // WIRE(data): the toggles are on while IsOnSoundBGM and IsOnSoundEffect are off.
}

// Signing in ends while the popup is open.
void PopupSetting::Update() {
  ObjSignIn->SetActive(!IsSignedIn());
  ObjSignOut->SetActive(IsSignedIn());
}

void PopupSetting::OnEventClose() {
  Popup::OnEventClose();
  // WIRE(shop): when type is Game, AdNetworkManager's HideBanner().
}

void PopupSetting::OnToggleSoundBGMButton(bool changed) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  Sound().SetMusicVolume(changed ? 0 : 1);
  // WIRE(data): IsOnSoundBGM = !changed; SaveOptionSound().
}

void PopupSetting::OnToggleSoundEffectButton(bool changed) {
  Sound().SetEffectsOff(changed);
  if (changed) Sound().StopEffects();
  // WIRE(data): IsOnSoundEffect = !changed; SaveOptionSound().
  SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressButtonFacebook() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (IsSignedIn()) {
    // WIRE(services): FacebookManager's CallFBLogout().
    OnEventClose();
  } else if (Reachability().Status() == NetStatus::Offline) {
    PopupManager::Instance()->Open(PopupType::PopupConnectionLost);
  } else {
    // WIRE(services): UIManager's ShowLoading(), then FacebookManager's sign-in from
    // FacebookLoginFromWhere::Option_Popup, which hides the veil when it answers.
  }
}

void PopupSetting::OnPressTitle() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  World::Current().RequestQuit();
}

void PopupSetting::OnPressGameQuit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (SceneControlManager::Instance()->CurrentSceneType != SceneType::Game) return;
  if (GameMain::main && !GameMain::main->isFirstBoardSetting) GameMain::main->OnPressButtonExit();
}

void PopupSetting::OnPressCopyToClipboard() {
  // WIRE(data): AndroidNativeUtils' SetTextToClipboard("DeviceID : {0}") and ShowToast("Copied to clipboard.").
}

void PopupSetting::OnPressHelpShiftFAQ() { ButtonLinkToCSUrl::OnPressButton(); }

void ButtonLinkToCSUrl::OnPressButton() {
  // WIRE(data): Device().OpenUrl(ServerDataTable's faqCsUrl).
}

}  // namespace trellway
