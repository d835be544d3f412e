/*
 * Drives the settings popup for both the lobby and a running level. SetPopup stores which of the
 * two it serves, and that choice decides the exit button and whether an ad banner accompanies the
 * popup. The sound switches are filled from the player's data on enable and written back and saved
 * on each toggle. The social button acts on the sign-in state of the moment, which Update also
 * polls to pick the visible face.
 */
#include "shell/popups/popup_setting.h"

#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "platform/services/device.h"
#include "services/build_number.h"
#include "services/device/android_native_utils.h"
#include "services/device/irv_manager.h"
#include "services/social/facebook_manager.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using OptionMenuType = UIOptionButton::OptionMenuType;

bool IsSignedIn() { return FacebookManager::Instance()->IsLogin; }

}  // namespace

void PopupSetting::SetPopup(OptionMenuType menuType) {
  type = menuType;
  deviceID->SetText(PlayerDataManager::GetDeviceID());
  // The version text is optional, unlike deviceID, which must be bound.
  if (DebugBuildVersion) DebugBuildVersion->SetText(BuildNumber::VersionLabel());
  buttonHome->SetActive(type == OptionMenuType::Lobby);
  buttonQuit->SetActive(type == OptionMenuType::Game);
  if (type == OptionMenuType::Game) AdNetworkManager::Instance()->ShowBanner();
}

void PopupSetting::OnEnable() {
  Popup::OnEnable();
  const auto* player = PlayerDataManager::Instance();
  // Showing the stored switches must not act like the player pressing them.
  ToggleSoundBGMButton->ShowOn(!player->IsOnSoundBGM);
  // Inverted because a switch that is on means muted: IsOnSoundEffect true shows the switch off.
  ToggleSoundEffectButton->ShowOn(!player->IsOnSoundEffect);
}

// Signing in ends while the popup is open.
void PopupSetting::Update() {
  ObjSignIn->SetActive(!IsSignedIn());
  ObjSignOut->SetActive(IsSignedIn());
}

void PopupSetting::OnEventClose() {
  Popup::OnEventClose();
  // Balances the ShowBanner in SetPopup. The type is Lobby until SetPopup runs, so closing before
  // that hides no banner.
  if (type == OptionMenuType::Game) AdNetworkManager::Instance()->HideBanner();
}

void PopupSetting::OnToggleSoundBGMButton(bool changed) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  auto* player = PlayerDataManager::Instance();
  player->IsOnSoundBGM = !changed;
  player->SaveOptionSound();
}

void PopupSetting::OnToggleSoundEffectButton(bool changed) {
  auto* player = PlayerDataManager::Instance();
  player->IsOnSoundEffect = !changed;
  // Muting also cuts off effects that are already playing. The click is played last in this
  // handler, since StopEffects would end one started before it.
  if (changed) Sound().StopEffects();
  player->SaveOptionSound();
  SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressButtonFacebook() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (IsSignedIn()) {
    FacebookManager::Instance()->CallFBLogout();
    // Signing out closes the popup, whereas signing in leaves it open so that Update can swap the
    // button's face once the login is through.
    OnEventClose();
  } else if (IRVManager::IsOffline()) {
    PopupManager::Instance()->Open(PopupType::PopupConnectionLost);
  } else {
    UIManager::Instance()->ShowLoading();
    FacebookManager::Instance()->CallFBLogin(FacebookLoginFromWhere::Option_Popup);
  }
}

void PopupSetting::OnPressTitle() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  World::Current().RequestQuit();
}

void PopupSetting::OnPressGameQuit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // Leaving a level needs the Game scene to be current, a live GameMain, and a first board that is
  // no longer being set up; otherwise the press only makes its click.
  if (SceneControlManager::Instance()->CurrentSceneType != SceneType::Game) return;
  if (GameMain::main && !GameMain::main->isFirstBoardSetting) GameMain::main->OnPressButtonExit();
}

void PopupSetting::OnPressCopyToClipboard() {
  AndroidNativeUtils::SetTextToClipboard("DeviceID : " + PlayerDataManager::GetDeviceID());
  AndroidNativeUtils::ShowToast(LocalizingStringManager::Caption("Copied to clipboard."));
}

void PopupSetting::OnPressHelpShiftFAQ() { ButtonLinkToCSUrl::OnPressButton(); }

// No help desk is set by default, and a button that does nothing would look broken.
void ButtonLinkToCSUrl::OnPressButton() {
  // Being static, this also serves OnPressHelpShiftFAQ, which has no button component at hand.
  const std::string& url = ServerDataTable::Instance()->faqCsUrl;
  if (url.empty())
    return AndroidNativeUtils::ShowToast(LocalizingStringManager::Caption("The help page is not available."));
  Device().OpenUrl(url);
}

}  // namespace trellway
