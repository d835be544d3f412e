// The age gate: asks the player's age once, when the family-policy service says that this app must.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/scene/component.h"

namespace trellway {

class Button;
class Text;
struct HttpReply;

class PopupLuGoogleFamiliesPolicy : public Component {
 public:
  // 0 while it is not known.
  static int Age() { return age; }
  // The question is on the screen, and nothing behind it may take input.
  static bool IsAsking() { return static_cast<bool>(asking); }

  void Awake() override;
  void Start() override;

  void OnInputAgeChanged(const std::string& text);
  // Passes the gate, which then destroys its object.
  void OnPressAccept();
  void OnPressOutLinkPP() const;
  void OnPressOutLinkTS() const;

  // What the service has asked for.
  static inline PerRun<bool> ShowPopup;
  static inline PerRun<bool> ShutDown;

  // ---- Set by the template
  std::string StudioID = "qv";
  std::string ProjectID = "0";
  std::string URLOutLinkForPP;
  std::string URLOutLinkForTS;
  Ref<Object> ObjView;
  Ref<Text> TextInputAge;
  Ref<Text> TextDesc;
  Ref<Text> TextButtonAccept;
  Ref<Button> ButtonAccept;
  Event<> acceptEvent;

 private:
  void OnStatusReceived(const HttpReply& reply);
  void Ask();

  static inline PerRun<int> age;
  static inline Ref<PopupLuGoogleFamiliesPolicy> asking;
};

class SampleLuGoogleFamiliesPolicy : public Component {};

}  // namespace trellway
