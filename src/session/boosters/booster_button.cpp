/*
 * Each click reads `type` and hands `value` either to the listeners of `onMessage` or to the UI
 * server as a page name.
 */
#include "session/boosters/booster_button.h"

#include "engine/ui/button.h"
#include "shell/widgets/ui_server.h"

namespace trellway {

void BoosterButton::Awake() {
  button = Owner()->Get<Button>();
  button->onClick.Add(this, [this] { OnClick(); });
}

void BoosterButton::OnClick() const {
  if (type == BoosterButtonType::Message) {
    onMessage.Invoke(value);
  } else {
    UIServer::main->ShowPage(value);
  }
}

}  // namespace trellway
