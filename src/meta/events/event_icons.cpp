#include "meta/events/event_icons.h"

#include "engine/ui/text.h"

namespace trellway {

void AbstractUIIcon::Init() {
  objLimit->SetActive(IsTimeEvent);
  // One that counts down waits for its first text.
  if (!IsTimeEvent) Active();
}

void AbstractUIIcon::Active(std::string remainTime) {
  textRemainTime->SetText(std::move(remainTime));
  Active();
}

void IconPartyTime::Init() {
  objUnLimit->SetActive(!IsTimeEvent);
  AbstractUIIcon::Init();
}

}  // namespace trellway
