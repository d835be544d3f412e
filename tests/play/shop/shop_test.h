// The fixture of the shop's scenarios: the local server, and taps that reach into the shop's list.
#pragma once

#include "data/player_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "platform/platform.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace trellway {

class ShopTest : public GameTest {
 protected:
  ShopTest() { UseLocalServer(); }

  static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
  static Platform& Device() { return Platform::Current(); }

  // Five moves that each match three reds.
  static LevelBuilder RedRows() {
    constexpr std::string_view kRow = "RRGR#BBYB";
    constexpr std::string_view kGap = "#########";
    return LevelBuilder({kRow, kGap, kRow, kGap, kRow, kGap, kRow, kGap, kRow});
  }
  void Match() { Swap({3, 0}, {2, 0}); }

  void OpenShop() {
    OpenLobby();
    Tap("ButtonAddCoin");
  }
  void Open(PopupType type) {
    PopupManager::Instance()->Open(type);
    Settle();
  }

  static ScrollView& ShopList() {
    return *PopupManager::Instance()->CurrentPopup->Owner()->GetInChildren<ScrollView>();
  }
  // Scrolls to that row of the coin shop and taps its button.
  void TapRow(std::string_view name) {
    Object* row = ShopList().content->Find(name);
    ShopList().Reveal(row);
    Wait(0.1);
    Game().Click(TapPoint(row->GetInChildren<Button>()->Owner()).value());
    Settle();
  }
  void BuyRow(std::string_view name) {
    TapRow(name);
    Tap("SheetConfirm");
  }
  void BuyPack() {
    Tap("ButtonBuy");
    Tap("SheetConfirm");
  }
};

}  // namespace trellway
