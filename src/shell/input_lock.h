// Keeps touches away from all widgets for a while.
#pragma once

#include "engine/scene/ref.h"

namespace trellway {

class EventSystem;

// A lock taken while input is off already holds nothing, so releasing it does not cut the first one short.
class InputLock {
 public:
  void Take();
  void Release();

 private:
  Ref<EventSystem> disabled;
};

}  // namespace trellway
