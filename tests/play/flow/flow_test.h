// The fixture of the scenarios round a level: the session's, with the popups and the stock in view.
#pragma once

#include "play/session/session_test.h"
#include "shell/popups/popup_manager.h"

namespace trellway {

using testing::ElementsAre;
using testing::IsEmpty;

class FlowTest : public SessionTest {
 protected:
  void StartAtLevel(int level) { options.prefs.emplace_back("LocalGid", level); }
  static int& Stock(BoosterType kind) { return Player().BoosterCount[kind]; }
  static Popup* TopPopup() { return PopupManager::Instance()->CurrentPopup; }

  void PressBack() {
    Game().PressKey(Key::Escape);
    Settle();
  }

  // Taps the button and watches its video to the end, or leaves it early.
  void WatchAd(std::string_view button, bool toTheEnd = true) {
    Tap(button);
    Tap(toTheEnd ? "SheetConfirm" : "SheetCancel");
  }

  // The texts of the visible widgets of that name, in drawing order.
  static std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const WidgetView& widget : VisibleWidgets()) {
      if (widget.name == name) texts.push_back(widget.text);
    }
    return texts;
  }
};

}  // namespace trellway
