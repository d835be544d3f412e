/*
 * Carries the save between PlayerDataManager and JSON, with FacebookUserData in the middle. On the
 * way out FromPlayerData fills a record and to_json writes it; on the way in from_json reads one
 * and LoadData puts it into the player. Both JSON directions walk the one list in ForEachNumber,
 * while etc_1 is handled apart because it may be absent.
 */
#include "data/net/facebook_user_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "data/net/json_rows.h"
#include "data/player_data_manager.h"
#include "shell/util/json_fields.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr float kCentsPerDollar = 100;

// Record is deduced as const or not, so a visitor can either write into the fields or just read
// them. An int field added here is both sent and read back.
template <class Record, class Visitor>
void ForEachNumber(Record& record, Visitor field) {
  field("gid", record.gid);
  field("coin", record.coin);
  field("all_clear_level", record.all_clear_level);
  field("first_play", record.first_play);
  field("pay_count", record.pay_count);
  field("pay_total", record.pay_total);
  field("pay_double_shop", record.pay_double_shop);
  field("step_package_index", record.step_package_index);
  field("count_fail_streak", record.count_fail_streak);
  for (std::size_t index = 0; index < record.boosters.size(); ++index) {
    field(fmt::format("booster_{}", index + 1), record.boosters[index]);
  }
  field("last_login_datetime", record.last_login_datetime);
  field("last_daily_bonus", record.last_daily_bonus);
}

// Whole cents of a dollar amount, the fraction of a cent cut off. The amount is read as the shortest decimal that
// the float stands for, so that 4.99, whose binary value lies just below, still gives 499.
int WholeCents(float dollars) {
  constexpr int kCentDigits = 2;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, dollars, std::chars_format::fixed);
  // to_chars writes infinity and NaN as words without reporting an error, hence the second test.
  if (written.ec != std::errc() || !std::isfinite(dollars)) return 0;
  std::string digits(text, written.ptr);
  // A whole amount such as 5 is printed without a point; then all of the text is the dollar part.
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::string fraction = point < digits.size() ? digits.substr(point + 1) : "";
  // The fraction is padded and then cut to two digits: 4.9 gives "490", 5 gives "500" and 4.999
  // gives "499".
  digits = digits.substr(0, point) + (fraction + std::string(kCentDigits, '0')).substr(0, kCentDigits);
  std::int64_t cents = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), cents);
  return static_cast<int>(
      std::clamp<std::int64_t>(cents, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::map<std::string, int> ParseCounters(std::string_view text) {
  const nlohmann::json object = Utils::JsonToDict(text);
  std::map<std::string, int> counters;
  // Indexing creates the counter at 0 before the read, so a value that is not taken over still
  // leaves an entry.
  for (const auto& member : object.items()) ReadField(object, member.key(), counters[member.key()]);
  return counters;
}

}  // namespace

FacebookUserData FacebookUserData::FromPlayerData() {
  const PlayerDataManager& player = *PlayerDataManager::Instance();
  FacebookUserData record{
      .gid = player.CurrentLevelNo,
      .coin = player.Coin,
      .all_clear_level = player.AllLevelCleared ? 1 : 0,
      .pay_count = player.PayCount,
      .pay_total = WholeCents(player.PayTotalDollar),
      .pay_double_shop = player.EnabledDoubleShopCoin ? 1 : 0,
      .step_package_index = player.StepPackageIndex,
      .count_fail_streak = player.lastLevelStreakFailCount,
      .last_daily_bonus = static_cast<int>(Utils::ConvertToTimestamp(Clock::ToUtc(player.lastRecvDailyBonusDateTime)))};
  // The copy does not check lengths: BoosterCount may hold at most ten entries, and slots it does
  // not reach stay 0.
  std::ranges::copy(player.BoosterCount, record.boosters.begin());
  if (!player.dicSyncToServerEtc.empty()) record.etc_1 = ToJsonText(player.dicSyncToServerEtc);
  return record;
}

void FacebookUserData::LoadData() const {
  // A record without a positive gid, such as a default one, leaves the whole save untouched.
  if (gid <= 0) return;
  PlayerDataManager& player = *PlayerDataManager::Instance();
  player.CurrentLevelNo = gid;
  player.Coin = coin;
  player.AllLevelCleared = all_clear_level == 1;
  player.IsFirstPlayer = first_play == 1;
  player.PayCount = pay_count;
  // Undoes WholeCents: 499 becomes 4.99, which WholeCents turns into 499 again.
  player.PayTotalDollar = static_cast<float>(pay_total) / kCentsPerDollar;
  player.EnabledDoubleShopCoin = pay_double_shop == 1;
  player.StepPackageIndex = step_package_index;
  player.lastLevelStreakFailCount = count_fail_streak;
  std::copy_n(boosters.begin(), kBoosterKinds, player.BoosterCount.begin());
  player.lastLoginDateTime = Utils::UnixTimeStampToDateTime(last_login_datetime);
  // Unix seconds are universal, and the save keeps the day of the last bonus in local time.
  player.lastRecvDailyBonusDateTime = last_daily_bonus == 0
                                          ? Clock::Now() - std::chrono::days(1)
                                          : Clock::ToLocal(Utils::UnixTimeStampToDateTime(last_daily_bonus));
  // Unlike the fields above, the counters survive when the record brings none.
  if (etc_1 && !etc_1->empty()) player.dicSyncToServerEtc = ParseCounters(*etc_1);
}

void from_json(const nlohmann::json& json, FacebookUserData& record) {
  ForEachNumber(record, [&](const std::string& key, int& value) { ReadMember(json, key, value); });
  // The member is looked up first because emplace would otherwise turn a missing etc_1 into an
  // empty text.
  if (FindMember(json, "etc_1")) ReadMember(json, "etc_1", record.etc_1.emplace());
}

void to_json(nlohmann::json& json, const FacebookUserData& record) {
  ForEachNumber(record, [&](const std::string& key, int value) { json[key] = value; });
  if (record.etc_1) json["etc_1"] = *record.etc_1;
}

}  // namespace trellway
