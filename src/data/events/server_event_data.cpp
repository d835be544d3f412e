/*
 * Turns the server's rows and options into event windows and tells whether an event is running
 * now. CommonServerDataTable owns the events and passes a season or reward row to the one found by
 * its key; options go to all of them. Parsing stores its input first, then sets the start and the
 * end in that order, because party time computes its end from its start. Season windows are fixed
 * days of a year, while party time repeats. The running check compares those windows with the UTC
 * clock and the player's level at the moment of the call.
 */
#include "data/events/server_event_data.h"

#include <algorithm>

#include "data/player_data_manager.h"
#include "services/analytics/vocabulary.h"
#include "shell/popups/popup_type.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

using std::chrono::hours;

std::optional<DateTime> DayOfThisYear(int month, int day) {
  return MakeDateTime({.year = PartsOf(Clock::UtcNow()).year, .month = month, .day = day});
}

// 2020.07.31,00:00:00
std::optional<DateTime> ParsePartyStart(std::string_view text) {
  // "2020.07.31,00:00:00" becomes "2020-07-31T00:00:00" before it is parsed.
  return ParseIso8601(ReplaceAll(ReplaceAll(text, ".", "-"), ",", "T"));
}

int CurrentLevel() { return PlayerDataManager::Instance()->CurrentLevelNo; }

}  // namespace

bool AbstractServerData::IsSpecialOffer() const { return kind.specialPopup != PopupType::PopupNone; }

void AbstractServerData::Parse(const PacketDataSpecEvent& row) {
  // Stored before the setters run, because those of the slot events dereference SpecEvent.
  SpecEvent = row;
  SetStartTime();
  SetEndTime();
}

ServerDataHalloween::ServerDataHalloween()
    : ServerDataSlotEvent(
          {eEventKey::HALLOWEEN, "IconHalloween", PopupType::PopupSlotSale, CoinCategory::Halloween_Event}) {}

ServerDataSaint::ServerDataSaint()
    : ServerDataSlotEvent(
          {eEventKey::SAINTPATRICK, "IconSaintPatrick", PopupType::PopupSaintSale, CoinCategory::SaintPatrick_Event}) {}

void ServerDataSlotEvent::SetStartTime() {
  StartTime = DayOfThisYear(SpecEvent->start_month, SpecEvent->start_day).value_or(DateTime());
}

// A day that does not exist, at either end, leaves the window empty.
void ServerDataSlotEvent::SetEndTime() {
  // The start is looked up again because StartTime alone cannot tell a missing day from a real
  // one. With both ends equal, IsEventTime's test of after the start and up to the end can never
  // hold.
  const bool starts = DayOfThisYear(SpecEvent->start_month, SpecEvent->start_day).has_value();
  EndTime = starts ? DayOfThisYear(SpecEvent->end_month, SpecEvent->end_day).value_or(StartTime) : StartTime;
}

bool ServerDataSlotEvent::IsEventTime() const {
  if (CurrentLevel() < startLevel || (SpecEvent && !SpecEvent->IsOpen())) return false;
  const DateTime now = Clock::UtcNow();
  return now > StartTime && now <= EndTime;
}

ServerDataPartyTime::ServerDataPartyTime()
    : AbstractServerData({eEventKey::EVENTPARTYTIME, "IconPartyTime", PopupType::PopupNone, CoinCategory::Null}) {}

void ServerDataPartyTime::Parse(const OptionTable& options) {
  SetOptionValue(options, "PARTY_TIME_ONOFF", PartyTimeOnOff);
  SetOptionValue(options, "PARTY_TIME_START_LEVEL", PartyTimeStartLevel);
  SetOptionValue(options, "PARTY_TIME_PROGRESS_TIME", PartyTimeProgressTime);
  SetOptionValue(options, "PARTY_TIME_PROGRESS_COOL_TIME", PartyTimeProgressCoolTime);
  SetOptionValue(options, "PARTY_TIME_MOVE_DECREASE_COUNT", PartyTimeMoveDecreaseCount);
  SetOptionValue(options, "PARTY_TIME_PROGRESS_STARTDATETIME", PartyTimeStartDateTime);
  SetStartTime();
  SetEndTime();
}

hours ServerDataPartyTime::Cycle() const { return hours(PartyTimeProgressTime) + hours(PartyTimeProgressCoolTime); }

void ServerDataPartyTime::SetStartTime() {
  const DateTime base = ParsePartyStart(PartyTimeStartDateTime).value_or(DateTime());
  // Moves the start to the latest cycle by whole-number division. With 1 hour on and 1 off, 5.5
  // hours after the base gives 2 whole cycles, so the start is base + 4 hours and the end base +
  // 5. A zero cycle would divide by zero and keeps the base.
  StartTime = Cycle() == hours::zero() ? base : base + (Clock::UtcNow() - base) / Cycle() * Cycle();
}

void ServerDataPartyTime::SetEndTime() { EndTime = StartTime + hours(PartyTimeProgressTime); }

bool ServerDataPartyTime::IsEventTime() const {
  // The start level itself is still too low here, whereas a slot event admits its own.
  if (!PartyTimeOnOff || CurrentLevel() <= PartyTimeStartLevel) return false;
  if (IsUnLimit()) return true;
  const DateTime now = Clock::UtcNow();
  // The remainder keeps the answer right after the parsed window has passed. With a 2-hour cycle
  // and 1 hour on, 2.5 hours after StartTime leaves 0.5 and the party runs; 1.5 hours is in the
  // rest.
  return now > StartTime && Cycle() != hours::zero() && (now - StartTime) % Cycle() < hours(PartyTimeProgressTime);
}

CommonServerDataTable::CommonServerDataTable() {
  listSDatas.push_back(std::make_unique<ServerDataPartyTime>());
  listSDatas.push_back(std::make_unique<ServerDataHalloween>());
  listSDatas.push_back(std::make_unique<ServerDataSaint>());
}

void CommonServerDataTable::LoadTableSpecSeasonEvent(const std::vector<PacketDataSpecEvent>& rows) {
  // The key advances for a row without an event too, so later rows keep their places.
  for (int key = 1; const PacketDataSpecEvent& row : rows) {
    if (AbstractServerData* event = GetDataKey(static_cast<eEventKey>(key++))) event->Parse(row);
  }
}

void CommonServerDataTable::LoadTableSpecSeasonEventReward(const std::vector<PacketDataSpecEventReward>& rows) {
  // Parse appends reward rows, so a second load without this would double them.
  for (const auto& event : listSDatas) event->ClearEventItemReward();
  for (const PacketDataSpecEventReward& row : rows) {
    if (AbstractServerData* event = GetDataKey(static_cast<eEventKey>(row.event_type))) event->Parse(row);
  }
}

void CommonServerDataTable::LoadTableSpecOption(const OptionTable& options) {
  for (const auto& event : listSDatas) event->Parse(options);
}

AbstractServerData* CommonServerDataTable::GetDataKey(eEventKey key) const {
  const auto event = std::ranges::find(listSDatas, key, &AbstractServerData::KEY);
  return event == listSDatas.end() ? nullptr : event->get();
}

}  // namespace trellway
