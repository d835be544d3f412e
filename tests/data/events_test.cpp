// When events run, and what the device remembers of them.
#include "data/data_test.h"
#include "data/events/calendars.h"
#include "data/local_data_string.h"

namespace trellway {
namespace {

using EventsTest = DataTest;

// Moves the clock, loads table rows or options, and then asks the calendars whether something runs
// or what they have stored. The tables and the clock belong to the running game, so a test calls
// Start before it changes them, while saved preferences are set in options beforehand because the
// first frame reads them. This helper builds an event row in which just the dates and the opening
// mark matter; its id is the same each time.
PacketDataSpecEvent Window(int startMonth, int startDay, int endMonth, int endDay, const char* open = "y") {
  return {{.id = 9,
           .start_month = startMonth,
           .start_day = startDay,
           .end_month = endMonth,
           .end_day = endDay,
           .open_yn = open}};
}

TEST_F(EventsTest, TheFirstRowDecidesWhenHalloweenRuns) {
  // Both ends are measured from midnight: the event begins one second after the start day opens
  // and ends with the first instant of the end day. Level 5 is enough and 4 is not, and the mark
  // must be a lower-case y. A window across the new year does not run, nor does one with an
  // impossible date such as month 13 or 31 November.
  const struct {
    PacketDataSpecEvent row;
    const char* now;
    int level;
    bool runs;
  } cases[] = {
      {Window(10, 20, 11, 1), "2026-10-20T00:00:00", 5, false},
      {Window(10, 20, 11, 1), "2026-10-20T00:00:01", 5, true},
      {Window(10, 20, 11, 1), "2026-11-01T00:00:00", 5, true},
      {Window(10, 20, 11, 1), "2026-11-01T00:00:01", 5, false},
      {Window(10, 20, 11, 1), "2026-10-25", 4, false},
      {Window(10, 20, 11, 1, "Y"), "2026-10-25", 5, false},
      {Window(12, 20, 1, 5), "2026-12-25", 5, false},
      {Window(13, 0, 11, 1), "2026-10-25", 5, false},
      {Window(10, 20, 11, 31), "2026-10-25", 5, false},
  };
  Start();
  for (const auto& each : cases) {
    // SkipTo adds the difference between the wanted and the current time, so it can also go back,
    // as from 1 November to 25 October here.
    SkipTo(each.now);
    Player().CurrentLevelNo = each.level;
    Tables().LoadTableSpecEvent({each.row});
    EXPECT_EQ(Tables().CServerDataTable.GetData<ServerDataHalloween>()->IsEventTime(), each.runs) << &each - cases;
  }
}

TEST_F(EventsTest, RewardRowsGoToTheEventOfTheirTypeAndReplaceTheOldOnes) {
  Start();
  const auto row = [](int id, int type) { return PacketDataSpecEventReward{.id = id, .event_type = type}; };
  const auto ids = [](eEventKey key) {
    std::vector<int> found;
    for (const auto& each : Tables().CServerDataTable.GetDataKey(key)->SpecEventReward) found.push_back(each.id);
    return found;
  };
  // Type 0 goes to party time, 1 to Halloween and 2 to Saint Patrick, in the order of the rows.
  // The row of type 3 appears under none of these.
  Tables().LoadTableSpecEventReward({row(1, 1), row(2, 2), row(3, 3), row(4, 0), row(5, 1)});
  EXPECT_THAT(ids(eEventKey::EVENTPARTYTIME), testing::ElementsAre(4));
  EXPECT_THAT(ids(eEventKey::HALLOWEEN), testing::ElementsAre(1, 5));
  EXPECT_THAT(ids(eEventKey::SAINTPATRICK), testing::ElementsAre(2));

  Tables().LoadTableSpecEventReward({row(6, 2)});
  // Loading replaces the rows of events that the new table does not mention too, so Halloween ends
  // up empty.
  EXPECT_THAT(ids(eEventKey::HALLOWEEN), testing::IsEmpty());
  EXPECT_THAT(ids(eEventKey::SAINTPATRICK), testing::ElementsAre(6));
}

TEST_F(EventsTest, PartyTimeRunsAndRestsInTurn) {
  Start();
  Player().CurrentLevelNo = 101;
  auto* party = Tables().CServerDataTable.GetData<ServerDataPartyTime>();
  EXPECT_FALSE(party->IsEventTime());
  // Two hours on and three off make a cycle of five, counted from 01:00. It runs from 01:00,
  // 06:00, 11:00 and 16:00, so at noon the party is on until 13:00, and that end no longer belongs
  // to it.
  Tables().CServerDataTable.LoadTableSpecOption({{"PARTY_TIME_ONOFF", "1"},
                                                 {"PARTY_TIME_PROGRESS_TIME", "2"},
                                                 {"PARTY_TIME_PROGRESS_COOL_TIME", "3"},
                                                 {"PARTY_TIME_PROGRESS_STARTDATETIME", "2026.06.15,01:00:00"}});
  EXPECT_EQ(party->EndTime, At("2026-06-15T13:00"));
  EXPECT_TRUE(party->IsEventTime());
  SkipTo("2026-06-15T13:00");
  EXPECT_FALSE(party->IsEventTime());
  SkipTo("2026-06-15T16:00");
  EXPECT_TRUE(party->IsEventTime());
}

TEST_F(EventsTest, ASeasonIncludesItsLastDay) {
  using enum SeasonSpinEvent;
  // The last day counts up to midnight: 4 December at 23:59 is still Black Friday, and the 5th is
  // not.
  const std::pair<const char*, SeasonSpinEvent> cases[] = {
      {"2026-11-26T23:59", None}, {"2026-11-27", BlackFriday},     {"2026-12-04T23:59", BlackFriday},
      {"2026-12-05", None},       {"2026-12-29T23:59", Christmas}, {"2027-02-12", Valentine}};
  Start();
  for (const auto& [now, event] : cases) {
    SkipTo(now);
    EXPECT_EQ(SeasonSpinEventData::GetCurrentEvent(), event) << now;
  }
}

TEST_F(EventsTest, TheFreeSpinComesBackWithTheNextDay) {
  options.now = At("2026-10-25T23:59");
  Start();
  // Sets the minute again because the frame run by Start may have moved the clock, and the saved
  // text is compared to the second.
  SkipTo("2026-10-25T23:59");
  UserLocalHalloweenTime().UpdateFreeSpin(false);
  EXPECT_EQ(Prefs().GetString("halloweenTime"), "10/25/2026 23:59:00_0_1");

  // A new object picks up what the previous one saved, so it starts with today's free spin already
  // used.
  UserLocalHalloweenTime state;
  state.SetStartTime(At("2026-10-20"));
  state.SetEndTime(At("2026-11-01"));
  state.SetEventOn(true);
  state.UpdateSpecialShop();
  state.Tick();
  EXPECT_FALSE(state.IsFreeSpin || state.IsShopOn());
  EXPECT_EQ(state.GetRemainFreeTimeToString(), "00:01:00");
  // Six days and one minute remain, and the minute is dropped because days are shown with hours
  // only.
  EXPECT_EQ(state.GetRemainTimeToString(), "06d 00h");

  SkipTo("2026-10-26");
  state.Tick();
  EXPECT_TRUE(state.IsFreeSpin && state.IsShopOn());
  EXPECT_TRUE(UserLocalHalloweenTime().IsFreeSpin) << "also when it is loaded on that day";

  SkipTo("2026-10-31T23:54:51");
  state.UpdateFreeSpin(false);
  state.Tick();
  // On the last evening there is no countdown to another free spin, since the coming midnight is
  // also the end of the event, 5 minutes and 9 seconds away.
  EXPECT_EQ(state.GetRemainFreeTimeToString(), "");
  EXPECT_EQ(state.GetRemainTimeToString(), "05m 09s");

  SkipTo("2026-11-01T00:00:01");
  // Tick is what switches the event off once its end has passed.
  state.Tick();
  EXPECT_FALSE(state.IsEventOn);
}

TEST_F(EventsTest, TheStarterPackOpensClosesAndComesRoundAgain) {
  Start();
  // Times are in minutes. Opened at 12:00, the pack closes at 13:00, and 1440 minutes after that
  // it opens again, so 13:01 on the next day finds it open. At the same moment a next time of -1
  // keeps it closed.
  Tables().StarterPackDurationTime = 60;
  auto* pack = Player().GetData<StartPackData>();
  pack->FirstOpen();
  const std::tuple<const char*, int, bool> cases[] = {{"2026-06-15T12:59", 1440, true},
                                                      {"2026-06-15T13:01", 1440, false},
                                                      {"2026-06-16T13:01", 1440, true},
                                                      {"2026-06-16T13:01", -1, false}};
  for (const auto& [now, nextTime, open] : cases) {
    SkipTo(now);
    Tables().StarterPackNextTime = nextTime;
    EXPECT_EQ(pack->IsOpenStartPackTime(), open) << now;
  }
}

TEST_F(EventsTest, ABoughtOfferLeadsToTheNextRung) {
  // The stored offer is 120, which makes 140 the active one but not 139. Setting 140 and then 160
  // leaves 160 in the saved text.
  options.prefs = {{"OfferData", "2_120_1_"}};
  Start();
  Tables().SpecialOfferView = true;
  EXPECT_FALSE(Player().offerData.IsActiveOffer(139));
  EXPECT_TRUE(Player().offerData.IsActiveOffer(140));
  Player().offerData.SetOffer(140);
  Player().offerData.SetOffer(160);
  EXPECT_EQ(Prefs().GetString("OfferData"), "3_160_1_");
}

TEST(LocalDataStringTest, NamesTheKeysOfTheCounters) {
  using enum StringIndex;
  const std::pair<StringIndex, const char*> cases[] = {{OCCTokenCount, "OCC_TokenCount"},
                                                       {OCCID, "OCC_ID"},
                                                       {OCCMidRewardFailedCount, "OCC_MidRewardFailedCount"},
                                                       {IsDecreasingLife, "IsDecreasingLife"},
                                                       {LastResetQuestCountTime, "LastResetQuestCountTime"}};
  for (const auto& [index, key] : cases) EXPECT_EQ(LocalDataString::GetString(index), key);
  // Pins the number as well as the name, so inserting an enumerator earlier in the list fails
  // here. An index past the table throws and does not return an empty key.
  EXPECT_EQ(static_cast<int>(IsDecreasingLife), 21);
  EXPECT_THROW(LocalDataString::GetString(static_cast<StringIndex>(27)), std::out_of_range);
}

}  // namespace

}  // namespace trellway
