#include "play/chips/chips_test.h"

namespace trellway {
namespace {

constexpr int kPointsPerChip = 60;

struct Pattern {
  std::string name;
  Placements chips;
  std::vector<Cells> crushed;  // More than one where chance decides.
  int scored;                  // Matches and chips that score; a mix scores when its pattern passes its own cell.
  BoardPosition from{3, 4};
  BoardPosition to{4, 4};
};

// The special in the middle is the lowest of three reds, lined up by the swap.
Pattern Matched(std::string name, const std::string& special, Placements others, std::vector<Cells> crushed,
                int scored) {
  others.insert(others.end(), {{{4, 4}, special}, {{4, 5}, "R"}, {{5, 6}, "R"}});
  for (Cells& cells : crushed) cells = cells + Box(4, 4, 4, 6);
  return {std::move(name), others, crushed, scored, {5, 6}, {4, 6}};
}

// The first is swapped to the right, into the middle.
Pattern Mixed(std::string name, const std::string& first, const std::string& second, Placements others,
              std::vector<Cells> crushed, int scored) {
  others.insert(others.end(), {{{3, 4}, first}, {{4, 4}, second}});
  for (Cells& cells : crushed) cells = cells + Box(3, 4, 4, 4);
  return {std::move(name), others, crushed, scored};
}

std::vector<Pattern> Patterns() {
  const Cells cross = Row(4) + Column(4);
  const Cells roll = Box(4, 4, 8, 4);
  const Cells greens = CellsWhere([](int x, int y) { return (x + 2 * y) % 5 == 2; });
  const Placements reds{{{0, 0}, "R"}, {{8, 8}, "R"}, {{1, 6}, "R"}};
  return {
      Matched("RowBomb", "RH", {}, {Row(4)}, 1 + 8),
      Matched("ColumnBomb", "RV", {}, {Column(4)}, 1 + 6),
      // The other two reds are still dying when it goes off, and score again.
      Matched("AreaBomb", "RB", {}, {Diamond(4, 4)}, 1 + 12),
      Matched("RowBombStruckAlongItsRowFiresAcross", "RH", {{{7, 4}, "GH"}}, {Row(4) + Column(7)}, 1 + 8 + 8),
      Matched("ColumnBombStruckAlongItsColumnFiresAcross", "RV", {{{4, 1}, "GV"}}, {Column(4) + Row(1)}, 1 + 6 + 8),
      // The first to go off strikes the other along its row while it is winding up. The third red has gone by then.
      {"TwoRowBombsInOneMatch",
       {{{3, 4}, "RH"}, {{4, 4}, "RH"}, {{5, 5}, "R"}},
       {Row(4) + Column(3), Row(4) + Column(4)},
       1 + 7 + 8,
       {5, 5},
       {5, 4}},
      Matched("StruckRainbowClearsTheBombsColour", "RH", {{{8, 4}, "W"}, {{0, 0}, "R"}, {{8, 8}, "R"}},
              {Row(4) + Cells{{0, 0}, {8, 8}}}, 1 + 8 + 2),
      Matched("StruckCandyRollsAcross", "RH", {{{7, 4}, "C"}}, {Row(4) + Box(7, 5, 7, 8), Row(4) + Box(7, 0, 7, 3)},
              1 + 8 + 1 + 4),
      {"SwipedCandy", {{{4, 4}, "C"}}, {roll}, 5, {4, 4}, {5, 4}},
      {"CandyStopsAtAHole", {{{4, 4}, "C"}, {{7, 4}, "#"}}, {Box(4, 4, 6, 4)}, 3, {4, 4}, {5, 4}},

      Mixed("AreaAndArea", "RB", "GB", {}, {Box(2, 2, 6, 6)}, 24),
      Mixed("RowAndRow", "RH", "GH", {}, {cross}, 15),
      Mixed("RowAndColumn", "RH", "GV", {}, {cross}, 15),
      Mixed("ColumnAndColumn", "RV", "GV", {}, {cross}, 15),
      Mixed("AreaAndRow", "RB", "GH", {}, {Box(0, 3, 8, 5)}, 25),
      Mixed("ColumnAndArea", "RV", "GB", {}, {Box(3, 0, 5, 8)}, 25),
      Mixed("RainbowAndChip", "W", "R", reds, {{{0, 0}, {8, 8}, {1, 6}}}, 3 + 1),
      Mixed("RainbowAndRainbow", "W", "W", {}, {Box(0, 0, 8, 8)}, 80),
      // A red becomes a bomb, and the green one that was there goes off too.
      Mixed("RainbowAndArea", "W", "RB", {{{1, 1}, "R"}, {{7, 7}, "GB"}}, {Diamond(1, 1) + Diamond(7, 7)}, 10 + 10),
      Mixed("RainbowAndRow", "W", "RH", {{{1, 1}, "R"}}, {Row(1), Column(1)}, 8),
      Mixed("ColumnAndRainbow", "RV", "W", {{{1, 1}, "R"}}, {Row(1), Column(1)}, 8),
      // The last column is still dying when the candy bursts on it.
      Mixed("CandyAndCandy", "C", "C", {}, {Box(3, 3, 8, 5)}, 16 + 3),
      Mixed("CandyAndRow", "C", "RH", {}, {Row(4) + Column(8)}, 5 + 3 + 8),
      Mixed("ColumnAndCandy", "RV", "C", {}, {Row(4) + Column(8)}, 5 + 3 + 8),
      Mixed("CandyAndArea", "C", "RB", {}, {roll + Diamond(8, 4)}, 5 + 1 + 6),
      Mixed("CandyAndRainbow", "C", "W", {}, {roll + greens}, 5 + 16),
  };
}

class PatternTest : public ChipsTest, public testing::WithParamInterface<Pattern> {};

TEST_P(PatternTest, CrushesExactlyItsCells) {
  const Pattern& pattern = GetParam();
  PlayFrozen(BackdropWith(pattern.chips));
  Swap(pattern.from, pattern.to);

  std::vector<std::string> allowed;
  for (const Cells& cells : pattern.crushed) allowed.push_back(Picture(cells));
  EXPECT_THAT(Picture(Gaps()), testing::AnyOfArray(allowed));
  EXPECT_EQ(Score(), pattern.scored * kPointsPerChip);
  EXPECT_EQ(GameMain::main->MoveCount(), 19);
}

INSTANTIATE_TEST_SUITE_P(Specials, PatternTest, testing::ValuesIn(Patterns()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace trellway
