// ShellTest: the game in its lobby with no popup open, and short ways to look at the shell.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "platform/platform.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "support/game_test.h"

namespace trellway {

class ShellTest : public GameTest {
 protected:
  // A point of the screen that no popup covers.
  static constexpr Vec2 kBesidePopups{360, 110};

  void SetUp() override { OpenLobby(); }

  static PopupManager& Popups() { return *PopupManager::Instance(); }
  static SceneControlManager& Scenes() { return *SceneControlManager::Instance(); }
  static UIManager& UI() { return *UIManager::Instance(); }
  static bool TakesInput() { return EventSystem::Current() != nullptr; }
  static int Heard(SFXIndex sound) { return Sound().TimesHeard(SoundSFX::ClipName(sound)); }

  // An action that adds the note to the log.
  Owned<> Note(std::string note) {
    return {&UI(), [this, note] { log.push_back(note); }};
  }

  std::vector<std::string> log;
};

}  // namespace trellway
