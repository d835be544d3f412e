/*
 * Keeps the player's progress in timed events in the device's preferences and counts down to the
 * end of each window. A state loads itself when constructed and saves straight back, so storage
 * then matches memory. Later changes go through Save, apart from the special shop's flag and the
 * daily reset in Tick. Ticking can switch an event off but never on; that is left to SetEventOn.
 */
#include "data/events/user_event_local_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/preferences.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

using namespace std::chrono;

constexpr char kPartyTimeKey[] = "partyTime";

// The stored form of every state: a moment and some numbers, joined by "_".
struct StoredState {
  DateTime time;
  std::vector<int> numbers;
};

// A text of any other form counts as absent.
std::optional<StoredState> LoadState(std::string_view key, std::size_t numberCount) {
  const std::string text = Prefs().GetString(key);
  const auto parts = Split(text, '_');
  const auto time = ParseDateTime(parts[0]);
  // Numbers beyond the expected count are ignored, while too few reject the whole text. The time's
  // own text must not contain "_", or the parts would shift.
  if (!time || parts.size() <= numberCount) return std::nullopt;

  StoredState state{.time = *time};
  for (std::size_t index = 1; index <= numberCount; ++index) {
    const auto number = ParseInt(parts[index]);
    if (!number) return std::nullopt;
    state.numbers.push_back(*number);
  }
  return state;
}

void SaveState(std::string_view key, const StoredState& state) {
  Prefs().SetString(key, fmt::format("{}_{}", FormatDateTime(state.time), fmt::join(state.numbers, "_")));
  Prefs().Save();
}

bool IsToday(DateTime moment) {
  const DateTime now = Clock::UtcNow();
  // Both tests are needed: 23:00 and 01:00 the next morning are under a day apart but on different
  // days, and the same day number also occurs in other months.
  return now - moment < days(1) && PartsOf(now).day == PartsOf(moment).day;
}

}  // namespace

std::string AbstractUserEventLocalData::GetRemainTimeToString() const {
  const auto left = duration_cast<seconds>(duration<double>(RemainTime));
  // Whole days are taken off first because hh_mm_ss does not split them from the hours. 97200
  // seconds is 27 hours and reads "01d 03h".
  const hh_mm_ss clock(left % days(1));
  if (left < hours(1)) return fmt::format("{:02}m {:02}s", clock.minutes().count(), clock.seconds().count());
  return fmt::format("{:02}d {:02}h", left / days(1), clock.hours().count());
}

UserLocalSlotTime::UserLocalSlotTime(eEventKey key, const char* preference) : key(key), preference(preference) {
  Load();
}

void UserLocalSlotTime::Load() {
  const auto stored = LoadState(preference, 2);
  // Flags saved on another day, or unreadable ones, count as unused, so both offers come back.
  const bool savedToday = stored && IsToday(stored->time);
  IsFreeSpin = !savedToday || stored->numbers[0] != 0;
  IsSpecialShop = !savedToday || stored->numbers[1] != 0;
  Save();
}

void UserLocalSlotTime::Save() {
  // Stamping the save with the present is what ties the flags to today, for IsToday to check
  // later.
  LocalSaveTime = Clock::UtcNow();
  SaveState(preference, {LocalSaveTime, {IsFreeSpin ? 1 : 0, IsSpecialShop ? 1 : 0}});
}

void UserLocalSlotTime::Tick() {
  const DateTime now = Clock::UtcNow();
  if (now < StartTime || now > EndTime) {
    IsEventOn = false;
    RemainTime = 0;
    return;
  }
  RemainTime = TotalSeconds(EndTime - now);
  // Gives both offers back when the day changes while the game runs. Nothing is saved here: the
  // old stamp stays in storage, and Load would reset the flags from it in the same way.
  if (!IsFreeSpin && !IsToday(LocalSaveTime)) IsFreeSpin = IsSpecialShop = true;
}

void UserLocalSlotTime::UpdateFreeSpin(bool value) {
  IsFreeSpin = value;
  Save();
}

std::string UserLocalSlotTime::GetRemainFreeTimeToString() const {
  const DateTime dayAfterSave = LocalSaveTime + days(1);
  if (IsFreeSpin || EndTime <= dayAfterSave) return {};
  // The wait ends at midnight UTC after the save, not 24 hours later: saved at 15:00 and read at
  // 16:00:57, it is 07:59:03. The clamp covers a midnight that has passed before Tick resets the
  // flag.
  const TimeSpan left = std::max(StartOfDay(dayAfterSave) - Clock::UtcNow(), TimeSpan::zero());
  const hh_mm_ss clock(left % days(1));
  return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void UserLocalPartyTime::Load() {
  const auto stored = LoadState(kPartyTimeKey, 1);
  ViewAlertTime = stored ? stored->time : DateTime();
  // The alert returns a full 24 hours after it was last seen, not at midnight. The goal count
  // below is kept however old the save is.
  IsViewAlert = !stored || Clock::UtcNow() - ViewAlertTime >= days(1);
  AchievementGoalCount = stored ? stored->numbers[0] : 0;
  Save();
}

void UserLocalPartyTime::Save() const { SaveState(kPartyTimeKey, {ViewAlertTime, {AchievementGoalCount}}); }

void UserLocalPartyTime::Tick() {
  const DateTime now = Clock::UtcNow();
  if (now > EndTime) IsEventOn = false;
  RemainTime = std::max(TotalSeconds(EndTime - now), 0.0);
}

void UserLocalPartyTime::SetViewAlertTime(DateTime time) {
  IsViewAlert = false;
  ViewAlertTime = time;
  Save();
}

void UserLocalPartyTime::SetAchievementGoalCount(int count) {
  AchievementGoalCount = count;
  Save();
}

CommonUserLocalData::CommonUserLocalData() {
  listSDatas.push_back(std::make_unique<UserLocalHalloweenTime>());
  listSDatas.push_back(std::make_unique<UserLocalSaintTime>());
}

void CommonUserLocalData::Tick() {
  for (const auto& state : listSDatas) {
    // A state starts out not ready, so its default window does not switch the event off before
    // SetReady(true).
    if (state->IsReadyTimeTick) state->Tick();
  }
}

AbstractUserEventLocalData* CommonUserLocalData::GetDataKey(eEventKey key) const {
  const auto state = std::ranges::find(listSDatas, key, &AbstractUserEventLocalData::KEY);
  return state == listSDatas.end() ? nullptr : state->get();
}

}  // namespace trellway
