// The events that come on the same days of every year and need no server. All times are local.
#pragma once

#include "engine/date_time.h"

namespace trellway {

enum class PopupType;

enum class SeasonSpinEvent { None = 0, BlackFriday = 1, Christmas = 2, Valentine = 3, Max = 4 };
enum class PeriodEvent { None = 0, Christmas = 1, Valentine = 2, Max = 3 };

struct SeasonSpinEventData {
  static SeasonSpinEvent GetCurrentEvent();
  static PopupType GetCurrentEventPopupType();
  // This year's window, which ends as the day after its last begins; now for a value that is no event.
  static DateTime GetPeriodStartDateTime(SeasonSpinEvent event);
  static DateTime GetPeriodEndDateTime(SeasonSpinEvent event);
};

struct PeriodEventData {
  static PeriodEvent GetCurrentPeriodEvent();
  static DateTime GetPeriodStartDateTime(PeriodEvent event);
  static DateTime GetPeriodEndDateTime(PeriodEvent event);

  // The packs never offer themselves.
  static bool CheckAndOpenPopup() { return false; }
  static void OnEventClosePeriodEventPopup();
  static bool AlreadyBuyPeriodEventPack(PeriodEvent event);
  static void SetBuyPeriodEventPack(PeriodEvent event);
};

}  // namespace trellway
