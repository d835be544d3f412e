/*
 * Works out which yearly season is on now from fixed tables of month and day. WindowOf turns a
 * table row into a window in the current year, CurrentSeason finds the row whose window holds the
 * present moment, and the public methods pick a field from the result. The pack events also keep a
 * bought mark in the preferences.
 */
#include "data/events/calendars.h"

#include <span>

#include "data/player_data_manager.h"
#include "platform/preferences.h"
#include "shell/popups/popup_manager.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

using namespace std::chrono;

// Both days belong to the season. They are placed in the same year, so a season cannot run over
// New Year: its start would fall after its end.
template <class Kind>
struct Season {
  Kind event;
  month_day first;
  month_day last;
  PopupType popup = PopupType::PopupNone;
};

template <class Kind>
using Calendar = std::span<const Season<Kind>>;

constexpr Season<SeasonSpinEvent> kSpinSeasons[] = {
    {SeasonSpinEvent::BlackFriday, November / 27, December / 4, PopupType::PopupSeansonSpinEventBlackFriday},
    {SeasonSpinEvent::Christmas, December / 21, December / 29, PopupType::PopupSeansonSpinEventChristmas},
    {SeasonSpinEvent::Valentine, February / 12, February / 21, PopupType::PopupSeansonSpinEventValentine},
};

constexpr Season<PeriodEvent> kPackSeasons[] = {
    {PeriodEvent::Christmas, December / 20, December / 30},
    {PeriodEvent::Valentine, February / 12, February / 21},
};

struct Window {
  DateTime start;
  DateTime end;
};

template <class Kind>
Window WindowOf(Calendar<Kind> calendar, Kind event) {
  const DateTime now = Clock::Now();
  const year thisYear(PartsOf(now).year);
  for (const Season<Kind>& season : calendar) {
    // The added day makes the end exclusive: Black Friday runs from 27 November 00:00 up to, but
    // not including, 5 December 00:00.
    if (season.event == event) return {sys_days(thisYear / season.first), sys_days(thisYear / season.last) + days(1)};
  }
  // An unknown event gets an empty window, since no moment is both at or after now and before it.
  return {now, now};
}

template <class Kind>
Season<Kind> CurrentSeason(Calendar<Kind> calendar) {
  const DateTime now = Clock::Now();
  // Rows are tried in table order, so if two seasons overlapped the earlier row would win.
  for (const Season<Kind>& season : calendar) {
    const auto [start, end] = WindowOf(calendar, season.event);
    if (start <= now && now < end) return season;
  }
  // The popup keeps its default, PopupNone, so callers get a matching pair when no season is on.
  return {Kind::None};
}

// Named spans are needed because the templates cannot deduce Kind from a plain array.
constexpr Calendar<SeasonSpinEvent> kSpins = kSpinSeasons;
constexpr Calendar<PeriodEvent> kPacks = kPackSeasons;

// The key contains the enumerator's name, so renaming an event loses the marks already stored.
std::string BoughtKey(PeriodEvent event) { return "BuyPackage" + EnumName(event); }

}  // namespace

SeasonSpinEvent SeasonSpinEventData::GetCurrentEvent() { return CurrentSeason(kSpins).event; }

PopupType SeasonSpinEventData::GetCurrentEventPopupType() { return CurrentSeason(kSpins).popup; }

DateTime SeasonSpinEventData::GetPeriodStartDateTime(SeasonSpinEvent event) { return WindowOf(kSpins, event).start; }

DateTime SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEvent event) { return WindowOf(kSpins, event).end; }

PeriodEvent PeriodEventData::GetCurrentPeriodEvent() { return CurrentSeason(kPacks).event; }

DateTime PeriodEventData::GetPeriodStartDateTime(PeriodEvent event) { return WindowOf(kPacks, event).start; }

DateTime PeriodEventData::GetPeriodEndDateTime(PeriodEvent event) { return WindowOf(kPacks, event).end; }

void PeriodEventData::OnEventClosePeriodEventPopup() {
  if (PlayerDataManager::Instance()->IsDueStarterPack()) {
    PopupManager::Instance()->Open(PopupType::PopupStarterPack);
  }
}

bool PeriodEventData::AlreadyBuyPeriodEventPack(PeriodEvent event) { return Prefs().GetBool(BoughtKey(event)); }

void PeriodEventData::SetBuyPeriodEventPack(PeriodEvent event) { Prefs().SetBool(BoughtKey(event), true); }

}  // namespace trellway
