// The lobby's buttons for the running events.
#pragma once

#include <string>

#include "data/events/event_constants.h"
#include "engine/scene/object.h"

namespace trellway {

class Text;

class IEventType {
 public:
  virtual ~IEventType() = default;

  virtual eEventKey KEY() const = 0;
};

class AbstractUIIcon : public Component, public IEventType {
 public:
  void SetTimeEvent(bool value) { IsTimeEvent = value; }
  virtual void Init();
  void Active() { Owner()->SetActive(true); }
  void Active(std::string remainTime);
  void DeActive() { Owner()->SetActive(false); }

  bool IsTimeEvent = false;  // The event has an end to count down to.

  // ---- Set by the template
  Ref<Object> objLimit;
  Ref<Text> textRemainTime;
};

class IconPartyTime : public AbstractUIIcon {
 public:
  eEventKey KEY() const override { return eEventKey::EVENTPARTYTIME; }
  void Init() override;

  Ref<Object> objUnLimit;
};

class IconHalloween : public AbstractUIIcon {
 public:
  eEventKey KEY() const override { return eEventKey::HALLOWEEN; }
};

class IconSaintPatrick : public AbstractUIIcon {
 public:
  eEventKey KEY() const override { return eEventKey::SAINTPATRICK; }
};

}  // namespace trellway
