// A popup whose template has only the contents; it puts the shared frame behind them when it starts.
#pragma once

#include <string>

#include "shell/popups/popup.h"

namespace trellway {

class Text;

class PopupCombination : public Popup {
 public:
  void Start() override;

  // A key of the server's language table wins over the literal text.
  std::string keyTextTitle;
  std::string strTitle;
  std::string keyTextDesc;
  std::string strDesc;
  bool showCloseButton = true;
  Ref<Text> TextDesc;

 private:
  void AddFrame();
};

}  // namespace trellway
