// A short, seeded slice of the soak; scripts/soak runs the whole.
#include "soak/soak.h"

#include "data/player_data_manager.h"
#include "platform/platform.h"
#include "soak/ledger.h"
#include "support/game_test.h"

namespace trellway {
namespace {

TEST(SoakSlice, ShippedLevels) { EXPECT_EQ(Soak({SoakKind::Shipped, 1}).fault, std::nullopt); }

TEST(SoakSlice, GeneratedLevelsPlayAlikeTwice) { EXPECT_EQ(SoakTwice({SoakKind::Generated, 1}).fault, std::nullopt); }

TEST(SoakSlice, MonkeyInTheGame) { EXPECT_EQ(Soak({SoakKind::Monkey, 1}).fault, std::nullopt); }

// Its test plays buy and spend, which the books must follow, and it draws a board that cascades for ever.
TEST(SoakSlice, MonkeyInTheEditor) {
  const SoakReport report = Soak({SoakKind::Editor, 3});
  EXPECT_EQ(report.fault, std::nullopt);
  EXPECT_THAT(report.transcript, testing::Contains("an endless cascade"))
      << "The seed no longer draws such a board: pick one that does, with trellway-soak editor SEED --trace.";
}

// The monkey leaves the settings open as its board starts to cascade for ever; leaving the play closes them first.
TEST(SoakSlice, AnEndlessCascadeIsLeftThoughAPopupIsOpen) {
  const SoakReport report = Soak({SoakKind::Editor, 7068});
  EXPECT_EQ(report.fault, std::nullopt);
  EXPECT_THAT(report.transcript, testing::Contains("an endless cascade"));
}

// The milk crosses the first board as the start message leaves, and the next board is built the frame after.
TEST(SoakSlice, ALevelThatGoesOnToItsNextBoardAsItStartsIsPlayed) {
  EXPECT_EQ(Soak({SoakKind::Generated, 110337}).fault, std::nullopt);
}

// The end bonus's last special lies under a slime, which takes a hit only once an event.
TEST(SoakSlice, AnEndBonusWhoseLastSpecialIsUnderASlimeComesToAnEnd) {
  EXPECT_EQ(Soak({SoakKind::Generated, 119995}).fault, std::nullopt);
}

// A candy pack clears the last board of every candy it could turn into a bomb, with moves still left.
TEST(SoakSlice, AnEndBonusWithMovesLeftAndNoCandyToTurnComesToAnEnd) {
  EXPECT_EQ(Soak({SoakKind::Generated, 30344}).fault, std::nullopt);
}

using LedgerTest = GameTest;

TEST_F(LedgerTest, RefusesAChangeWithNoReasonAndOneThatIsNotSaved) {
  OpenLobby();
  auto* player = PlayerDataManager::Instance();
  const auto events = [] { return Platform::Current().social.analytics.Take(); };
  Ledger ledger;
  player->RewardServerItem(ServerItemIndex::Coin, 5, ItemEarnedBy::CS_Reward);
  EXPECT_NO_THROW(ledger.Audit(events()));

  player->IncreaseCoin(1);
  EXPECT_THROW(ledger.Audit(events()), std::runtime_error);

  ++player->BoosterCount[BoosterType::Hammer];
  EXPECT_THROW(Ledger().Audit({}), std::runtime_error);
}

}  // namespace
}  // namespace trellway
