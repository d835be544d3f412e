// A button that shows one object while it can be pressed and another while it cannot.
#pragma once

#include "engine/ui/button.h"

namespace trellway {

class ButtonActiveGameobject : public Button {
 public:
  using Button::Button;

  void Start() override;

  Ref<Object> ObjNormalState;
  Ref<Object> ObjDisabledState;

 private:
  void OnStateChanged(State state) override;
};

}  // namespace trellway
