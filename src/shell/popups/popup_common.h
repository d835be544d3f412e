// A popup with a title, a message and one or two buttons.
#pragma once

#include <string>

#include "shell/popups/popup.h"

namespace trellway {

class Text;

class PopupCommon : public Popup {
 public:
  // An empty string leaves the template's text.
  void SetText(const std::string& title, const std::string& message, const std::string& button = {});
  // For a kind whose two buttons take labels; the plain kinds ignore it.
  virtual void SetText(const std::string& /*title*/, const std::string& /*message*/, const std::string& /*buttonYes*/,
                       const std::string& /*buttonNo*/) {}

  Ref<Text> TextButton;
  Ref<Text> TextMessage;
  Ref<Text> TextTitle;
};

// These differ only in their templates.
class PopupCommonYesNo : public PopupCommon {};
class PopupCommonInfo : public PopupCommon {};
class PopupCommonAlarm : public PopupCommon {};

}  // namespace trellway
