/*
 * Plays levels started from the map editor and checks that the editor comes back as it was, then
 * checks which settings the level test tool accepts. A play goes through StartPlay, a bot run,
 * Settle and Leave, in that order, and the tests compare records, canvas and scene on both sides
 * of it. The seeded Monkey runs hold no expectation of their own and rely on the fixture to notice
 * breakage.
 */
#include "data/player_data_manager.h"
#include "editor/scene_level_test_tool.h"
#include "editor/scene_map_tool.h"
#include "editor_test.h"
#include "engine/screen.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

class TestPlay : public EditorTest {
 protected:
  void StartPlay() {
    Tap("ButtonPlay");
    ASSERT_EQ(SceneName(), "Game");
    EXPECT_EQ(Screen::Size(), Screen::kPortrait);
    if (!OpenPopupNames().empty()) Tap("ButtonOK");  // A tutorial.
  }
  // A play that has ended by itself may already be back in the editor, so Escape and its
  // confirmation are sent only while the game scene is up.
  void Leave() {
    if (SceneName() != "Game") return;
    Game().PressKey(Key::Escape);
    Tap("ButtonOK");
  }
};

TEST_F(TestPlay, EveryModeIsPlayedAndLeavesTheLevelAsItWas) {
  OpenALevelForEveryMode();
  for (const char* mode : kModes) {
    SCOPED_TRACE(mode);
    Choose("DropDownGameMode", mode);
    const bool showsSubBoards = Game().CanTap("ButtonNextSubLevel");
    // Starting from the second sub-board lets the index check below tell a kept selection, 1, from
    // one reset to 0.
    if (showsSubBoards) Press({"ButtonNextSubLevel"});
    const nlohmann::json before = Records();
    const auto drawn = Canvas();
    StartPlay();
    Game().Bot(showsSubBoards ? 1 : 2);  // One move and a quit, or on to the loss.
    Settle();
    Leave();
    ASSERT_EQ(SceneName(), "MapTool");
    EXPECT_EQ(Screen::Size(), SceneMapTool::kScreen);
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(Canvas(), drawn);
    EXPECT_EQ(MapData::main->currentBoardDataIndex, showsSubBoards ? 1 : 0);
    if (showsSubBoards) Press({"ButtonPrevSubLevel"});
  }
}

TEST_F(TestPlay, AWinReturnsToTheEditorWithoutAdvancingThePlayer) {
  Open({LevelBuilder::RandomBoard().Goal("N1", 3).Moves(8)});
  StartPlay();
  Game().Bot();
  Settle();
  EXPECT_EQ(SceneName(), "MapTool");
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());
  EXPECT_EQ(PlayerDataManager::Instance()->CurrentLevelNo, 1);
}

TEST_F(TestPlay, ATrellwayLevelNeedsRockCandyOnEverySubBoard) {
  Open({LevelBuilder({"R:B1"}).Mode(GoalTarget::Trellway).NextBoard({"G"})});
  // Not StartPlay, which asserts that the game scene is reached; this level has to be refused.
  Tap("ButtonPlay");
  EXPECT_TRUE(TakeAlarm("0 BackTile"));
  EXPECT_EQ(SceneName(), "MapTool");
}

class Monkey : public EditorTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothing) {
  options.seed = GetParam();
  Settle();
  Game().Monkey(600);
}

INSTANTIATE_TEST_SUITE_P(Editor, Monkey, testing::Values(1, 2));

TEST_F(EditorTest, TheTestToolOpensOnItsOwnAndStartsOnlyWithSoundSettings) {
  options.editor = false;
  options.testTool = true;
  Settle();
  Enter("InputStartLevel", "5");
  Enter("InputEndLevel", "3");
  // Text that is not a number leaves the time scale at 3, and the field is written back to match.
  Enter("InputTimeScale", "fast");
  Press({"ButtonTestStart"});
  EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
  EXPECT_TRUE(Shows("Not started: the last level, 3, comes before the first, 5."));
  EXPECT_EQ(*SceneLevelTestToolStart::TestTimeScale, 3);
  EXPECT_EQ(TextOf("InputTimeScale"), "3");
  Enter("InputStartLevel", "0");
  // The last level is still 3, so 0 passes the order check and meets the lower bound instead.
  Press({"ButtonTestStart"});
  EXPECT_TRUE(Shows("Not started: the first level must be 1 or more, not 0."));
  Enter("InputTimeScale", "0");
  Enter("InputStartLevel", "5");
  Enter("InputEndLevel", "5");
  Press({"ButtonTestStart"});
  EXPECT_TRUE(Shows("Not started: the time scale must be above 0, not 0."));
  Enter("InputTimeScale", "2");
  Press({"ButtonTestStart"});
  EXPECT_TRUE(UIManager::Instance()->IsModalLoading);
  EXPECT_FALSE(Shows("Not started"));
}

}  // namespace
}  // namespace trellway
