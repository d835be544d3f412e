/*
 * Checks small helpers that need no scene, mostly by tables of inputs and expected results. Where
 * an enumerator's name already tells the answer, the name itself is the reference, so a newly
 * added enumerator is checked without a new table row. Random results are made repeatable by
 * seeding first.
 */
#include "shell/util/utils.h"

#include "level/level_test.h"
#include "shell/util/common_util.h"
#include "shell/util/dict_enum_key_generic_val.h"
#include "shell/util/enum_name.h"
#include "shell/util/proportion_value.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

TEST(Utils, SidesPointWhereTheirNamesSay) {
  for (Side side : Utils::allSides) {
    // Gives 1 or 0, so opposite words subtract to a direction: a name holding both "Top" and
    // "Left" expects (-1, 1).
    const auto says = [&](const char* word) { return EnumName(side).find(word) != std::string::npos ? 1 : 0; };
    EXPECT_EQ(Utils::SideOffset(side), BoardPosition(says("Right") - says("Left"), says("Top") - says("Bottom")));
    EXPECT_EQ(Utils::SideOffset(side) + Utils::SideOffset(Utils::MirrorSide(side)), BoardPosition());
  }
  // Numbers that are no side mirror to Null instead of failing.
  for (int none : {-1, 0, 9}) EXPECT_EQ(Utils::MirrorSide(static_cast<Side>(none)), Side::Null);
}

TEST(Utils, GingerManSizesMatchTheirNames) {
  for (int width = 0; width <= 9; ++width) {
    for (int height = 0; height <= 9; ++height) {
      // Tries all 100 pairs in both orders; a pair with no enumerator must give Null, whose width
      // and height are both 0.
      const auto named = EnumFromName<RescueGingerManSize>(fmt::format("Size{}x{}", width, height));
      const RescueGingerManSize size = Utils::GetRescueGingerManSize(width, height);
      EXPECT_EQ(size, named.value_or(RescueGingerManSize::Null));
      EXPECT_EQ(Utils::GetRescueGingerManSizeWidth(size), named ? width : 0);
      EXPECT_EQ(Utils::GetRescueGingerManSizeHeight(size), named ? height : 0);
    }
  }
}

TEST(Utils, FormatsTimesNumbersAndLists) {
  const std::pair<int, const char*> times[] = {{-5, "00:00"},         {59, "00:59"},       {3599, "59:59"},
                                               {3600, "01:00:00"},    {86399, "23:59:59"}, {86400, "1d:00:00:00"},
                                               {90061, "1d:01:01:01"}};
  // Negative times show as zero, hours appear from 3600 on and days from 86400; 90061 is one day,
  // one hour, one minute and one second.
  for (const auto& [seconds, text] : times) EXPECT_EQ(Utils::GetTimeFormat(seconds), text);
  const std::pair<double, const char*> numbers[] = {{0, "0"},         {-0.2, "0"},           {999, "999"},
                                                    {999.5, "1,000"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
  // Rounding comes before grouping, so 999.5 gains a comma, and -0.2 becomes "0" without a minus
  // sign.
  for (const auto& [number, text] : numbers) EXPECT_EQ(Utils::GetCurrencyNumberString(number), text);
  EXPECT_EQ(CommonUtil::ArrayToString(std::array{1, 2, 3}), "[1,2,3]");
  EXPECT_EQ(Utils::ConvertToTimestamp(Utils::UnixTimeStampToDateTime(1.9)), 1);
  // Fractions are cut towards zero; rounding down would give -2 here.
  EXPECT_EQ(Utils::ConvertToTimestamp(Utils::UnixTimeStampToDateTime(-1.9)), -1);
}

TEST(Utils, NumbersParseOnlyAsWholeTexts) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-7"), -7);
  // The last text is one more than the largest 32-bit int, so overflow is refused too, not
  // wrapped.
  for (const char* text : {"", " ", "-", "+-1", "12x", "1.5", "1 2", "2147483648"})
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(Utils, ShuffleReachesEveryOrderAndRepeatsWithItsSeed) {
  const auto shuffles = [] {
    // Seeding inside the lambda makes its second call repeat the first; three items have six
    // orders, which 100 shuffles must all reach.
    Random::Seed(3);
    std::vector<std::vector<int>> results(100, {1, 2, 3});
    for (auto& list : results) Utils::Shuffle(list);
    return results;
  };
  const auto results = shuffles();
  EXPECT_EQ(std::set(results.begin(), results.end()).size(), 6u);
  EXPECT_EQ(shuffles(), results);
}

TEST(ProportionValue, PicksByWeightAndForgivesOnlyRounding) {
  using Entry = ProportionValue<char>;
  // The weights fall short of 1 by 1e-9. A draw of 1 - 1e-12 lies past their sum, yet must give
  // 'b' and not the weightless 'z' after it; a draw of 0 must likewise skip the first 'z'.
  const std::vector halves = {Entry::Create(0, 'z'), Entry::Create(0.5, 'a'), Entry::Create(0.5 - 1e-9, 'b'),
                              Entry::Create(0, 'z')};
  for (const auto& [draw, value] : {std::pair(0.0, 'a'), {0.499, 'a'}, {0.5, 'b'}, {1 - 1e-12, 'b'}}) {
    EXPECT_EQ(Entry::Choose(halves, draw), value) << draw;
  }
  // Here the draw is 0.1 past the sum, too far to be rounding.
  EXPECT_THROW(Entry::Choose({Entry::Create(0.5, 'a')}, 0.6), std::logic_error);
  EXPECT_THROW(Entry::ChooseByRandom({}), std::logic_error);
}

// Has a negative value, gaps and two names for one value, which must be listed once, as First.
enum class Sparse { None = -1, First = 2, Alias = First, Last_9 = 255 };

TEST(EnumName, TurnsEnumeratorsIntoNamesAndBack) {
  EXPECT_THAT(EnumValues<Sparse>(), testing::ElementsAre(Sparse::None, Sparse::First, Sparse::Last_9));
  for (const auto& [value, name] :
       {std::pair(-1, "None"), {2, "First"}, {255, "Last_9"}, {3, "3"}, {-2, "-2"}, {256, "256"}}) {
    EXPECT_EQ(EnumName(static_cast<Sparse>(value)), name);
  }
  EXPECT_EQ(EnumFromName<Sparse>("Last_9"), Sparse::Last_9);
  // Names match by exact case, and the number that EnumName gives for an unnamed value is not read
  // back.
  for (const char* name : {"", "first", "3"}) EXPECT_EQ(EnumFromName<Sparse>(name), std::nullopt);
}

TEST(DictEnumKeyGenericVal, KeysByNumberAndRefusesAMissingKey) {
  const DictEnumKeyGenericVal<std::string> names = {{Sparse::First, "first"}};
  EXPECT_EQ(names.Get(2), "first");
  EXPECT_THROW(names.Get(Sparse::None), std::out_of_range);
}

}  // namespace
}  // namespace trellway
