/*
 * Reads the level from the object's name, checks that the player has reached it and prepares it,
 * then leaves the start to the popup, whose action calls GameStart.
 */
#include "meta/lobby/ui_level_ball_button_event.h"

#include "data/player_data_manager.h"
#include "session/popups/popup_game_start.h"
#include "session/scene_game.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"
#include "shell/util/text.h"

namespace trellway {

void UILevelBallButtonEvent::OnPressLevelBallButton() {
  const std::optional<int> number = ParseInt(Owner()->Name());
  if (!number || *number > PlayerDataManager::Instance()->CurrentLevelNo) return;
  // Kept in the member because GameStart runs later, from the popup, when the local number is
  // gone.
  level = *number;

  SoundSFX::Play(SFXIndex::ButtonClick);
  if (!SceneGame::PrepareLevel(level)) return;
  const PopupOptions options{
      .enableBackCloseButton = false, .actionEvent = {this, [this] { GameStart(); }}, .disableBackKey = true};
  PopupManager::Instance()->Open<PopupGameStart>(PopupType::PopupGameStart, options)->SetPopupLevelStart(level);
}

void UILevelBallButtonEvent::GameStart() const { SceneGame::PlayLevel(level); }

}  // namespace trellway
