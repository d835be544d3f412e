// Sheet: what a stand-in puts over the game in place of another app's screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace trellway {

// The templates that the stand-ins ask for. Each has a Sheet on its root.
constexpr char kStoreSheet[] = "StoreSheet";
constexpr char kAdSheet[] = "AdSheet";
constexpr char kAdBanner[] = "AdBanner";
constexpr char kToast[] = "Toast";
constexpr char kConsoleSheet[] = "ConsoleSheet";

// A template sets those of the fields that it has a use for.
class Sheet : public Component {
 public:
  static Sheet* Open(std::string_view templateName, std::string title, std::string body = {});

  // The open sheet that waits for a tap, if there is one.
  static Sheet* Waiting();

  void Close() { Destroy(Owner()); }

  void Awake() override;
  void Update() override;
  // Before the game, which must not hear a back key that was meant for the sheet.
  int ExecutionOrder() const override { return -1; }

  bool leavesByItself = false;

  Ref<Text> title;
  Ref<Text> body;
  Ref<Button> confirm;
  Ref<Button> cancel;  // The back key presses it too.
  // Adds one more button; only the console has this.
  std::function<void(const std::string& label, Action action)> addButton;
};

}  // namespace trellway
