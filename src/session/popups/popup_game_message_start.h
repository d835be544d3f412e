// PopupGameMessageStart: shows a level's goals as it opens, and may offer a struggling player moves for an ad.
#pragma once

#include "engine/per_run.h"
#include "engine/scene/template.h"
#include "session/popups/popup_game_message.h"

namespace trellway {

class PopupGameMessageStart : public PopupGameMessage {
 public:
  void Start() override;

  void OnPressButtonAddMoveCountByAD();

  // The player has earned those moves; the level start gives them.
  static inline PerRun<bool> GetMoveCountByAD;

  // Set by the template.
  Template PrefabCollect;  // A CollectBlockOnlyIcon.
  Ref<Object> TargetList;
  Ref<Object> ObjAddMoveCountByAD;

 private:
  void OfferMoves();
  void ListGoals();
  void OnMovesAdClosed();
};

}  // namespace trellway
