// PopupGameStart: offers a level, with the boosters that can be taken into it.
#pragma once

#include "engine/per_run.h"
#include "services/analytics/funnels.h"
#include "shell/popups/popup.h"

namespace trellway {

class Text;

struct PopupDataGameStart : IPopupData {
  explicit PopupDataGameStart(int level) : level(level) {}

  int level;
};

class PopupGameStart : public Popup, public IAppEventAdWatchingFunnel {
 public:
  void Start() override;
  void OnEnable() override;
  void OnEventOK() override;
  void OnEventClose() override;

  void SetPopupLevelStart(int level);
  void OnEventButtonGamePlay();
  // Brings the lobby's banner ad back.
  static void CheckBanner();
  void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) override;

  static inline PerRun<AdAccessedBy> accessedBy{AdAccessedBy::Levelball_from_Lobby};

  int nStartLevel = 1;
  Ref<Text> TextLevel;  // Set by the template.
};

// "Level 12", in the player's language.
std::string LevelCaption(int level);

}  // namespace trellway
