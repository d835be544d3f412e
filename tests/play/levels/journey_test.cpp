#include <ranges>

#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "level/map_data.h"
#include "platform/standins/sheet.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace trellway {
namespace {

// The bot wins even the hardest level one time in five, and losing brings help.
constexpr int kMostTries = 60;
constexpr int kMostDismissals = 30;

class JourneyTest : public GameTest {
 protected:
  // Declines every offer, takes a gift that cannot be left unopened, and so comes back to the bare scene.
  void DismissPopups() {
    for (int dismissed = 0; Sheet::Waiting() || !OpenPopupNames().empty(); ++dismissed) {
      ASSERT_LT(dismissed, kMostDismissals) << "stuck at " << testing::PrintToString(OpenPopupNames());
      const std::vector<std::string> before = OpenPopupNames();
      Game().PressKey(Key::Escape);
      Settle();
      if (!before.empty() && OpenPopupNames() == before) TapAnythingOffered();
    }
  }

  void TapAnythingOffered() {
    for (const WidgetView& widget : VisibleWidgets() | std::views::reverse) {
      if (widget.enabled && widget.object->IsWithin(PopupManager::Instance()->CurrentPopup->Owner())) {
        return Tap(widget.name);
      }
    }
  }

  void PlayFromTheLobby() {
    ASSERT_NO_FATAL_FAILURE(DismissPopups());
    ASSERT_EQ(SceneName(), "Lobby");
    Tap("ButtonStartLevel");
    ASSERT_NO_FATAL_FAILURE(DismissPopups());
    Game().Bot();
  }
};

TEST_F(JourneyTest, AFreshSaveGetsThroughEveryLevelInOrder) {
  Settle();
  const auto* player = PlayerDataManager::Instance();
  for (int level = 1; level <= ServerDataTable::MAX_LEVEL; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    ASSERT_EQ(player->CurrentLevelNo, level);
    int tries = 0;
    do {
      ASSERT_LT(tries++, kMostTries);
      ASSERT_NO_FATAL_FAILURE(PlayFromTheLobby());
      ASSERT_EQ(MapData::main->gid, level);
    } while (CurrentResult() != PlayResult::Won);
  }
  EXPECT_TRUE(player->AllLevelCleared);
}

}  // namespace
}  // namespace trellway
