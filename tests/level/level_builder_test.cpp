/*
 * Draws a two-board level as rows of text, stores it and compares the records written from the
 * loaded level with the drawing.
 */
#include "support/level_builder.h"

#include "level/level_test.h"

namespace trellway {
namespace {

using DrawnLevel = LevelTest;

TEST_F(DrawnLevel, BecomesRecordsThatTheReaderTakes) {
  // The last string is row 0, so "W ?^ ." opens board_data, and cells outside the drawing become
  // holes. In the third column the generator sits on the second row, below the hole.
  LevelBuilder({"R?#", "O  O2.1 BB:J", "W ?^ ."})
      .Gid(4)
      .Goal("N1", 3)
      .Goal("J", 1)
      .Colors("RP")
      .DropList(0, 2, "GH ? B")
      .Generators()
      .NextBoard({"GG", "YY"})
      .Rotating({1, 1}, 2)
      .Store();
  const MapData level(4);
  ASSERT_EQ(level.SubMapCount(), 2);
  const PacketGameMapData first(4, 1, level.target, *level.listBoardData[0]);
  EXPECT_THAT(first.board_data, testing::StartsWith("N0W,R:G,E,0,0,0,0,0,0,N2,O2.1,N5B:G:J,0,0,0,0,0,0,N1:G,R:G,0,0,"));
  EXPECT_EQ(first.drop, "02=N4H:0:N5:0:0:0:0,");
  EXPECT_EQ(first.drop_block_prob, "25,0,0,0,0,25");
  EXPECT_EQ(level.GetCollectJsonFormat(), "N1:3,J:1");
  EXPECT_EQ(level.listBoardData[1]->GetRotaitonJsonFormat(), "11:2C");
  // Ten cells do not fit a row of nine.
  EXPECT_THROW(LevelBuilder({"RRRRRRRRRR"}), std::invalid_argument);
}

}  // namespace
}  // namespace trellway
