// The standard popup, and what every popup's template needs. BuildTutorial, in templates/session/start_popups.cpp, is
// a short example.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "shell/popups/popup.h"
#include "templates/kit/kit.h"

namespace trellway::kit {

// From now on the manager can open that type. The builder's root covers the screen, but takes no touches.
void RegisterPopup(PopupType type, TemplateBuilder builder);

// A button's action that calls a handler: Call(popup, &PopupSetting::OnPressTitle).
template <class Target, class Handler>
Action Call(Target* target, Handler handler) {
  return [target, handler] { (target->*handler)(); };
}

// The action after a click sound, for a handler that makes none itself.
Action Clicking(Action action);

struct DialogLook {
  double width = theme::kPanelWidth;
  Vec2 position;
  Hue hue = Hue::Purple;
  bool hasCloseButton = true;
};

// A panel under the popup's object, with a title and "ButtonClose", which calls OnEventClose.
class Dialog {
 public:
  Dialog(Popup* popup, std::string titleText, double height, const DialogLook& look = {});

  // These make an object, or a component's object, grow in as the popup opens, and return what they were given.
  // Buttons come first, then contents, the close button, and last the listed parts one after another.
  template <class Part>
  Part* PopInButton(Part* part) {
    popup->DefaultTweeningButtons.emplace_back(ObjectOf(part));
    return part;
  }
  template <class Part>
  Part* PopIn(Part* part, double delay = kContentDelay) {
    popup->tweeningObjects.push_back({.obj = ObjectOf(part), .delay = delay});
    return part;
  }
  template <class Part>
  Part* PopInListed(Part* part) {
    popup->ListTweenObjects.emplace_back(ObjectOf(part));
    return part;
  }

  // Along the bottom edge, where they take 150 of the height: "ButtonOK" calls OnEventOK, and "ButtonNegative", to its
  // left, OnEventNegative.
  Button* OkButton(std::string caption);
  void ButtonPair(std::string negativeCaption, std::string okCaption);
  // The place of a button of that row.
  Vec2 Footer(double x = 0) const;

  Object* panel;
  Text* title;
  Button* closeButton = nullptr;
  Button* okButton = nullptr;
  Button* negativeButton = nullptr;

 private:
  static constexpr double kContentDelay = 0.1;

  static Object* ObjectOf(Object* object) { return object; }
  static Object* ObjectOf(const Component* component) { return component->Owner(); }

  Popup* popup;
};

}  // namespace trellway::kit
