/*
 * Remembers the event system that it switched off, so that Release turns on that one and no other.
 */
#include "shell/input_lock.h"

#include "engine/ui/event_system.h"

namespace trellway {

void InputLock::Take() {
  if (EventSystem* current = EventSystem::Current()) {
    disabled = current;
    current->SetEnabled(false);
  }
}

void InputLock::Release() {
  if (disabled) disabled->SetEnabled(true);
  disabled = nullptr;
}

}  // namespace trellway
