// Calendars, date keys and the cloud save's times, in zones away from UTC.
#include "data/data_test.h"
#include "data/events/calendars.h"
#include "data/events/user_event_local_data.h"
#include "data/net/facebook_user_data.h"
#include "services/analytics/app_event_common_parameters.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using std::chrono::hours;

// Runs the same moment in several time zones to separate what follows the local day from what
// stays in universal time. Each case sets the zone and the time in options and restarts the game,
// since a new start is what takes them up, and then compares calendars, stored text or cloud
// fields.
class LocalTimeTest : public DataTest {
 protected:
  void StartIn(hours zone, std::string_view now) {
    options.zone = zone;
    options.now = At(now);
    StartAgain();
  }
};

TEST_F(LocalTimeTest, SeasonsTurnWithTheLocalDayAndTheSlotStateKeepsUniversalTime) {
  // 15:30 UTC on 20 December is already the 21st, the first day of the Christmas spin, in Tokyo.
  const std::pair<hours, SeasonSpinEvent> cases[] = {
      {hours(9), SeasonSpinEvent::Christmas}, {hours(0), SeasonSpinEvent::None}, {hours(-8), SeasonSpinEvent::None}};
  for (const auto& [zone, event] : cases) {
    StartIn(zone, "2026-12-20T15:30");
    EXPECT_EQ(SeasonSpinEventData::GetCurrentEvent(), event) << zone;
    UserLocalHalloweenTime().UpdateFreeSpin(false);
    // The stored time must still read 15:30 on the 20th in Tokyo, where the calendar has already
    // moved on to the 21st.
    EXPECT_THAT(Prefs().GetString("halloweenTime"), testing::StartsWith("12/20/2026 15:30:00_")) << zone;
  }
}

TEST_F(LocalTimeTest, DaysSinceInstallCountLocalDays) {
  // Installed at 20:00 UTC on the 14th and asked at noon UTC on the 15th.
  const int installed = Utils::ConvertToTimestamp(At("2026-06-14T20:00"));
  // Sixteen hours pass in each case, but the dates differ. At +9 both moments fall on the 15th,
  // 05:00 and 21:00, which gives 0. At -8 they are noon on the 14th and 04:00 on the 15th, which
  // gives 1.
  const std::pair<hours, int> cases[] = {{hours(9), 0}, {hours(0), 1}, {hours(-8), 1}};
  for (const auto& [zone, days] : cases) {
    options.prefs = {{"WDate", installed}};
    StartIn(zone, "2026-06-15T12:00");
    Prefs().SetInt("WDate", installed);
    EXPECT_EQ(AppEventCommonParameters::GetDurationAfterAccountCreated(), days) << zone;
  }
}

TEST_F(LocalTimeTest, TheCloudSaveSendsUniversalSecondsAndWholeCents) {
  StartIn(hours(9), "2026-06-15T12:00");
  Player().SetDailyBonusReceived();
  const struct {
    float dollars;
    int cents;
  } cases[] = {{4.99F, 499}, {4.996F, 499}, {0.07F, 7}, {1234.56F, 123456}, {0, 0}};
  // Fractions of a cent are dropped, so 4.996 gives 499. Yet 4.99F is stored slightly below 4.99
  // and must not fall to 498.
  for (const auto& [dollars, cents] : cases) {
    Player().PayTotalDollar = dollars;
    EXPECT_EQ(FacebookUserData::FromPlayerData().pay_total, cents) << dollars;
  }
  const FacebookUserData record = FacebookUserData::FromPlayerData();
  EXPECT_EQ(record.last_daily_bonus, Utils::ConvertToTimestamp(At("2026-06-15T12:00")));

  // Cleared first, so that the value checked below can only come from the record.
  Player().lastRecvDailyBonusDateTime = {};
  record.LoadData();
  // The record holds whole seconds, so both sides are cut to seconds. The restored time is local
  // again: noon in universal time is 21:00 at +9.
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Player().lastRecvDailyBonusDateTime),
            std::chrono::floor<std::chrono::seconds>(Clock::Now()));
  EXPECT_EQ(PartsOf(Clock::Now()).hour, 21);
}

}  // namespace
}  // namespace trellway
