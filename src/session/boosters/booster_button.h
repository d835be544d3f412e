// BoosterButton: a button that shows a page, or sends a named message to its own object.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/scene/component.h"

namespace trellway {

class Button;

class BoosterButton : public Component {
 public:
  enum class BoosterButtonType { Page, Message };

  void Awake() override;
  void OnClick() const;

  Ref<Button> button;
  BoosterButtonType type = BoosterButtonType::Page;
  std::string value;  // The name of the page or of the message.
  // The object's other components hear the message here.
  Event<const std::string&> onMessage;
};

}  // namespace trellway
