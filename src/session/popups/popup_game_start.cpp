/*
 * Shows a level's number and starts that level from the play button. Start hides the banner ad,
 * and both the OK and the close event bring it back through CheckBanner, which does so only in the
 * lobby.
 */
#include "session/popups/popup_game_start.h"

#include "data/localizing_string_manager.h"
#include "engine/diagnostics/log.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "session/scene_game.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

void PopupGameStart::Start() {
  Popup::Start();
  // Without data of this type the popup keeps level 1 and the template's text until
  // SetPopupLevelStart is called.
  if (const auto* data = dynamic_cast<PopupDataGameStart*>(popupData.get())) SetPopupLevelStart(data->level);
  AdNetworkManager::Instance()->HideBanner();
}

void PopupGameStart::OnEnable() {
  Owner()->SetLocalScale(1);
  Popup::OnEnable();
}

void PopupGameStart::OnEventOK() {
  CheckBanner();
  Popup::OnEventOK();
}

void PopupGameStart::OnEventClose() {
  CheckBanner();
  Popup::OnEventClose();
}

void PopupGameStart::SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) {
  SendAdWatchingStep(beforeLife, step, AdRewardType::PlayWithItem, 1, accessedBy);
}

void PopupGameStart::SetPopupLevelStart(int level) {
  nStartLevel = level;
  TextLevel->SetText(LevelCaption(level));
}

void PopupGameStart::OnEventButtonGamePlay() {
  if (IsClosed()) return;
  // The player is going into the level, so the close callback is dropped before OnEventClose,
  // which is still needed to close the popup.
  eventClose = nullptr;
  OnEventClose();
  SceneGame::PlayLevel(nStartLevel);
}

void PopupGameStart::CheckBanner() {
  if (SceneControlManager::Instance()->CurrentSceneType != SceneType::Lobby) return;
  AdNetworkManager::Instance()->ShowBanner();
}

std::string LevelCaption(int level) { return fmt::format("{} {}", LocalizingStringManager::Caption("Level"), level); }

}  // namespace trellway
