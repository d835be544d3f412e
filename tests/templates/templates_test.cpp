#include "engine/diagnostics/failure.h"
#include "engine/engine.h"
#include "shell/popups/popup_manager.h"
#include "shell/util/enum_name.h"
#include "support/game_test.h"

namespace trellway {
namespace {

class TemplatesTest : public GameTest {
 protected:
  static void ExpectNothingMissingIn(const std::string& name) {
    EXPECT_EQ(FailureCount(), 0) << name;
    ResetFailureCount();
  }
};

// They are kept asleep, since most can only wake on a board or in a scene of their own.
TEST_F(TemplatesTest, EveryTemplateFindsItsSpritesAndTexts) {
  OpenLobby();
  Object* shelf = Object::Create("Shelf");
  shelf->SetActive(false);
  ASSERT_FALSE(TemplateNames().empty());
  for (const std::string& name : TemplateNames()) {
    Instantiate(name, shelf);
    ExpectNothingMissingIn(name);
  }
}

// Popups fill in much of what they show as they start.
TEST_F(TemplatesTest, EveryPopupOpensOverALevel) {
  OpenLobby();
  for (const PopupType type : EnumValues<PopupType>()) {
    if (!IsBoardReady()) Play(LevelBuilder::RandomBoard().Goal("N1", 99));
    if (!PopupManager::Instance()->Open(type)) continue;
    Wait(1);
    PopupManager::Instance()->CloseAllPopup();
    Wait(1);
    ExpectNothingMissingIn(EnumName(type));
  }
}

}  // namespace
}  // namespace trellway
