// What the events' templates share.
#pragma once

#include <string>

#include "templates/kit/dialog.h"

namespace trellway {

void RegisterWheelTemplates();
void RegisterSlotTemplates();

// The ribbon and "ButtonClose" of a popup that has no panel. Returns the button.
Object* AddEventHeader(Popup* popup, Object* parent, std::string title, double y, kit::Hue hue);
// A clock and a time on a dark plate, which is the text's holder.
Text* AddCountdown(Object* parent, const Vec2& position);
// A light that swells and fades once each time it is shown. It starts hidden.
Object* AddFlash(Object* parent, const Vec2& position, double side);

}  // namespace trellway
