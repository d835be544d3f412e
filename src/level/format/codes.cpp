// The codes by which the level format names chips, blocks and goals.
#include "level/format/codes.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "level/format/field_text.h"
#include "level/map_data.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// One row serves the lookups in both directions. Types, power-ups and suffixes are unique in the
// table, so a search by any of these columns has one answer.
struct ChipKind {
  ChipType type;
  Powerup powerup;
  std::string_view suffix;
  // Decides the digit after the "N": a colour from 1 to MaxBlockColor when true, a literal 0 when
  // false.
  bool hasColor;
};

constexpr ChipKind kChipKinds[] = {
    {ChipType::SimpleChip, Powerup::None, "", true},
    {ChipType::SimpleBomb, Powerup::SimpleBomb, "B", true},
    {ChipType::HBomb, Powerup::ColorHBomb, "H", true},
    {ChipType::VBomb, Powerup::ColorVBomb, "V", true},
    {ChipType::RainbowBomb, Powerup::RainbowBomb, "W", false},
    {ChipType::CandyChip, Powerup::CandyChip, "L", false},
    {ChipType::ChamelonChip, Powerup::Chameleon, "R", false},
    {ChipType::BringDown, Powerup::BringDownObject, "D", false},
    {ChipType::OreoCracker, Powerup::OreoCracker, "O", false},
};

// Blocks recognised by the part before the first dot; what follows, such as the parameters in
// "O6.2.1", plays no part in the lookup.
struct PlainBlock {
  IBlockType type;
  std::string_view code;
};

constexpr PlainBlock kPlainBlocks[] = {
    {IBlockType::ChocolateJail, "O1"}, {IBlockType::Crow, "O4"},        {IBlockType::RescueFriend, "O5"},
    {IBlockType::PastryBag, "O6"},     {IBlockType::MagicalCrow, "O7"}, {IBlockType::GreenSlime, "O9"},
    {IBlockType::MilkCarton, "O10"},   {IBlockType::Pocket, "O12"},
};

// Kinds that differ in one number, which stands between the two halves of their code.
struct BlockRun {
  // The enumerators from `first` onwards must be consecutive and rise with the number, because a
  // code is computed from the distance to `first`.
  IBlockType first;
  std::string_view before;
  std::string_view after = "";
  int count = 3;
  int firstNumber = 1;
};

// Used for writing. Reading goes through BlockCode::Type, so a new numbered kind needs a change in
// both places to survive a round trip.
constexpr BlockRun kBlockRuns[] = {
    {IBlockType::Crunky_HP1, "O2."},
    {IBlockType::CandyFactory_1, "O3.", "", 6},
    {IBlockType::Digging_HP1, "O8.H"},
    {IBlockType::Digging_HP1_Collect, "O8.H", ".C1"},
    {IBlockType::Digging_HP1_Bomb1, "O8.H", ".B1"},
    {IBlockType::Digging_HP1_Bomb2, "O8.H", ".B2"},
    {IBlockType::Digging_HP1_Bomb3, "O8.H", ".B3"},
    {IBlockType::Digging_HP1_Treasure_G1, "O8.G", ".T1"},
    {IBlockType::Digging_HP1_Treasure_G2, "O8.S", ".T1"},
    {IBlockType::Digging_HP1_Treasure_G3, "O8.B", ".T1"},
    {IBlockType::SpriteDrink_1_HP1, "O11.1.H"},
    {IBlockType::SpriteDrink_2_HP1, "O11.2.H"},
    {IBlockType::SpriteDrink_3_HP1, "O11.3.H"},
    {IBlockType::SpriteDrink_4_HP1, "O11.4.H"},
    {IBlockType::SpriteDrink_5_HP1, "O11.5.H"},
    {IBlockType::SpriteDrink_6_HP1, "O11.6.H"},
    {IBlockType::NumberChocolate, "O13.", "", 7, 0},
};

struct GoalCodes {
  CollectBlockType type;
  std::string_view codes;  // Separated by blanks.
};

// Codes are compared whole, so every accepted spelling has to be listed. The goals for making
// bombs carry a 0 where a chip on the board has its colour: "N0H" here, "N3H" there.
constexpr GoalCodes kGoalCodes[] = {
    {CollectBlockType::NormalRed, "N1"},
    {CollectBlockType::NormalOrange, "N2"},
    {CollectBlockType::NormalYellow, "N3"},
    {CollectBlockType::NormalGreen, "N4"},
    {CollectBlockType::NormalBlue, "N5"},
    {CollectBlockType::NormalPurple, "N6"},
    {CollectBlockType::RescueGingerMan, "RB"},
    {CollectBlockType::BringDown, "N0D"},
    {CollectBlockType::RockCandy, "B B1 B2"},
    {CollectBlockType::Crow, "O4"},
    {CollectBlockType::RescueFriend, "O5"},
    {CollectBlockType::Crunky, "O2 O2.1 O2.2 O2.3"},
    {CollectBlockType::ChocolateJail, "O1"},
    {CollectBlockType::Jelly, "J"},
    {CollectBlockType::Chameleon, "N0R"},
    {CollectBlockType::PastryBag, "O6"},
    {CollectBlockType::MagicalCrow, "O7"},
    {CollectBlockType::MakeSimpleBomb, "N0B"},
    {CollectBlockType::MakeHBomb, "N0H"},
    {CollectBlockType::MakeVBomb, "N0V"},
    {CollectBlockType::MakeCandyChip, "N0L"},
    {CollectBlockType::MakeRainbowChip, "N0W"},
    {CollectBlockType::DiggingCandy, "O8"},
    {CollectBlockType::DiggingTreasure_G1, "O8.1"},
    {CollectBlockType::DiggingTreasure_G2, "O8.2"},
    {CollectBlockType::DiggingTreasure_G3, "O8.3"},
    {CollectBlockType::OreoCracker, "N0O"},
    {CollectBlockType::CarbonatedDrink, "O11 O11.1 O11.2 O11.3 O11.4 O11.5 O11.6"},
    {CollectBlockType::PocketCandy, "N0P"},
    {CollectBlockType::NumberChocolate, "O13 O13.0 O13.1 O13.2 O13.3 O13.4 O13.5 O13.6"},
};

// Searches by the member that `column` points to and gives the first match, or null. Key is
// deduced from both `column` and `key`, so the two must agree exactly; a char has to become a
// string_view first.
template <typename Row, std::size_t Size, typename Key>
const Row* FindRow(const Row (&table)[Size], Key Row::* column, Key key) {
  const Row* row = std::ranges::find(table, key, column);
  return row == std::end(table) ? nullptr : row;
}

// A block code taken apart at its dots.
class BlockCode {
 public:
  // Both members are views into the caller's text, so a BlockCode must not outlive it.
  explicit BlockCode(std::string_view text) : text(text), parts(Split(text, '.')) {}

  // An unknown family yields None, while a known family with a missing or unfitting number throws.
  IBlockType Type() const {
    constexpr int kStrengths = 3;
    const std::string_view family = parts[0];
    if (const PlainBlock* plain = FindRow(kPlainBlocks, &PlainBlock::code, family)) return plain->type;
    if (family == "O2") return Nth(IBlockType::Crunky_HP1, Number(1, 1, kStrengths));
    if (family == "O3") return Nth(IBlockType::CandyFactory_1, Number(1, 1, MapData::MaxBlockColor));
    if (family == "O8") {
      // The third part selects the group and the second its strength: "O8.G2.T1" starts at
      // Digging_HP1_Treasure_G1 and takes the second kind from there.
      const IBlockType weakest = WeakestDiggingKind();
      // Only the plain kind has a strength 0: "O8.H0" is the DiggingBlock that comes before Digging_HP1.
      return Nth(weakest, NumberAfterLetter(1, weakest == IBlockType::Digging_HP1 ? 0 : 1, kStrengths));
    }
    if (family == "O11") {
      // The enumerators run drink by drink, three strengths each. "O11.2.H3" gives 3 * (2 - 1) + 3
      // = 6, the sixth kind counted from SpriteDrink_1_HP1.
      const std::int64_t drink = Number(1, 1, MapData::MaxBlockColor);
      return Nth(IBlockType::SpriteDrink_1_HP1, kStrengths * (drink - 1) + NumberAfterLetter(2, 1, kStrengths));
    }
    // "O13.0" is the kind just before NumberChocolate_1, which kBlockRuns writes as
    // NumberChocolate; the two must stay neighbours.
    if (family == "O13") return Nth(IBlockType::NumberChocolate_1, Number(1, 0, MapData::MaxBlockColor));
    return IBlockType::None;
  }

 private:
  IBlockType WeakestDiggingKind() const {
    // "O8.H2" has two parts and so no content, which leads to the plain kind. Content that is not
    // empty implies three parts, which makes the reads of parts[1] below valid.
    const std::string_view content = parts.size() == 3 ? parts[2] : "";
    if (content == "C1") return IBlockType::Digging_HP1_Collect;
    if (content == "B1") return IBlockType::Digging_HP1_Bomb1;
    if (content == "B2") return IBlockType::Digging_HP1_Bomb2;
    if (content == "B3") return IBlockType::Digging_HP1_Bomb3;
    if (!content.starts_with("T1")) return IBlockType::Digging_HP1;
    if (parts[1].starts_with('G')) return IBlockType::Digging_HP1_Treasure_G1;
    if (parts[1].starts_with('S')) return IBlockType::Digging_HP1_Treasure_G2;
    return IBlockType::Digging_HP1_Treasure_G3;
  }

  // Counting from 1, so that 0 is the kind before `first`.
  static IBlockType Nth(IBlockType first, std::int64_t number) {
    // "O2.3" gives Crunky_HP1 + 3 - 1, the third kind.
    return static_cast<IBlockType>(static_cast<int>(first) + number - 1);
  }

  // A number past its kinds would name some other block.
  std::int64_t Number(std::size_t part, std::int64_t lowest, std::int64_t highest, std::size_t skipped = 0) const {
    // A part that is absent counts as a missing number, so the bare "O2" is malformed as a block
    // although it is valid as a goal.
    const auto number = part < parts.size() ? ParseInt(After(parts[part], skipped)) : std::nullopt;
    if (!number) Malformed("the block code \"{}\" lacks a number", text);
    if (*number < lowest || *number > highest) Malformed("\"{}\" names no block", text);
    return *number;
  }

  std::int64_t NumberAfterLetter(std::size_t part, std::int64_t lowest, std::int64_t highest) const {
    return Number(part, lowest, highest, 1);
  }

  std::string_view text;
  std::vector<std::string_view> parts;
};

}  // namespace

Powerup PowerupOfSuffix(char letter) {
  // The view covers the parameter itself, which lives until the return. One letter can never match
  // the empty suffix of the simple chip.
  const ChipKind* kind = FindRow(kChipKinds, &ChipKind::suffix, std::string_view(&letter, 1));
  return kind ? kind->powerup : Powerup::None;
}

// A type without a row, such as Empty, counts as uncoloured.
bool IsColoredKind(ChipType type) {
  const ChipKind* kind = FindRow(kChipKinds, &ChipKind::type, type);
  return kind && kind->hasColor;
}

ChipType MapData::GetChipTypeFromString(std::string_view blockName) {
  if (blockName == "E") return ChipType::Empty;
  if (blockName.size() < 2 || blockName[0] != 'N') return ChipType::None;
  // The entire rest must be a suffix: "N3H" is an HBomb, but "N3HH" is None.
  const ChipKind* kind = FindRow(kChipKinds, &ChipKind::suffix, blockName.substr(2));
  if (!kind) return ChipType::None;
  const int color = DigitAt(blockName, 1);
  // The character is compared for uncoloured kinds because DigitAt also returns 0 for a letter,
  // which would let "NxW" pass as "N0W".
  const bool colorFits = kind->hasColor ? color >= 1 && color <= MaxBlockColor : blockName[1] == '0';
  return colorFits ? kind->type : ChipType::None;
}

// Gives the digit without checking it against MaxBlockColor; a code that is no chip gives 0.
int MapData::GetChipColorFromString(std::string_view chipName) {
  return chipName.size() >= 2 && chipName[0] == 'N' ? DigitAt(chipName, 1) : 0;
}

std::string MapData::GetChipJsonFormat(ChipType chipType, int chipID) {
  if (chipType == ChipType::Empty) return "E";
  if (chipType == ChipType::None) return "0";
  const ChipKind* kind = FindRow(kChipKinds, &ChipKind::type, chipType);
  if (!kind) return fmt::format("N{}", chipID);
  // The chipID is dropped for uncoloured kinds, so a RainbowBomb is "N0W" whatever its ID, while
  // an HBomb of ID 3 is "N3H".
  return fmt::format("N{}{}", kind->hasColor ? chipID : 0, kind->suffix);
}

// Powerup::None finds the row of the simple chip and so gives SimpleChip, not ChipType::None.
ChipType MapData::GetChipTypeFromPower(Powerup powerUp) {
  const ChipKind* kind = FindRow(kChipKinds, &ChipKind::powerup, powerUp);
  return kind ? kind->type : ChipType::None;
}

Powerup MapData::ChipTypeToPowerup(ChipType chipType) {
  const ChipKind* kind = FindRow(kChipKinds, &ChipKind::type, chipType);
  return kind ? kind->powerup : Powerup::None;
}

IBlockType MapData::GetBlockTypeFromString(std::string_view blockName) { return BlockCode(blockName).Type(); }

std::string MapData::GetBlockJsonFormat(IBlockType type) {
  if (const PlainBlock* plain = FindRow(kPlainBlocks, &PlainBlock::type, type)) return std::string(plain->code);
  for (const BlockRun& run : kBlockRuns) {
    // The distance to the run's first kind gives the number: the third Crunky kind has step 2 and
    // is written "O2.3". A kind before the run has a negative step and is passed over.
    const int step = type - run.first;
    if (step >= 0 && step < run.count) return fmt::format("{}{}{}", run.before, run.firstNumber + step, run.after);
  }
  // A kind that neither table holds has no code.
  return "";
}

CollectBlockType MapDataCollectBlock::GetCollectBlockTypeFromString(std::string_view code) {
  for (const GoalCodes& goal : kGoalCodes) {
    // Split before comparing, since a search within the text would find "O1" inside "O11".
    if (std::ranges::count(Split(goal.codes, ' '), code) > 0) return goal.type;
  }
  return CollectBlockType::Null;
}

}  // namespace trellway
