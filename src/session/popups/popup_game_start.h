// PopupGameStart: offers a level, with the boosters that can be taken into it.
#pragma once

#include "engine/per_run.h"
#include "services/analytics/vocabulary.h"
#include "shell/popups/popup.h"

namespace trellway {

class Text;

struct PopupDataGameStart : IPopupData {
  explicit PopupDataGameStart(int level) : level(level) {}

  int level;
};

class PopupGameStart : public Popup {
 public:
  void Start() override;
  void OnEnable() override;
  void OnEventOK() override;
  void OnEventClose() override;

  void SetPopupLevelStart(int level);
  // The play button.
  void OnEventButtonGamePlay();
  // Brings the lobby's banner ad back.
  static void CheckBanner();
  // WIRE(services): add the uncalled SetAdCompletedStepReached(step), which stores adCompletedStepReached, and
  // SendAppEventAdWatchingFunnel(step), which also sends that event with PlayWithItem; PopupGameClearNew has them too.

  static inline PerRun<AdAccessedBy> accessedBy{AdAccessedBy::Levelball_from_Lobby};

  int nStartLevel = 1;
  Ref<Text> TextLevel;  // Set by the template.
};

// "Level 12", in the player's language.
std::string LevelCaption(int level);

}  // namespace trellway
