/*
 * Switches two optional objects on or off to match the button's state, beginning with the state at
 * start.
 */
#include "shell/widgets/button_active_gameobject.h"

namespace trellway {

void ButtonActiveGameobject::Start() {
  showsState = false;
  OnStateChanged(CurrentState());
}

void ButtonActiveGameobject::OnStateChanged(State state) {
  // A press leaves both objects as they were.
  if (state == State::Pressed) return;
  if (ObjNormalState) ObjNormalState->SetActive(state == State::Normal);
  if (ObjDisabledState) ObjDisabledState->SetActive(state == State::Disabled);
}

}  // namespace trellway
