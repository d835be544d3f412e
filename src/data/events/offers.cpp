/*
 * Keeps the state of two offers in the preferences. The starter pack lives by the clock: its
 * opening time is stored as UTC text, and whether it is open and how long it has left are computed
 * from that. The special offer lives by player level: it keeps a rung, the level at which it was
 * last shown and whether it was bought.
 */
#include "data/events/offers.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/server_data_table.h"
#include "platform/preferences.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

constexpr char kOpenTimeKey[] = "OpenStartPackTime";
constexpr char kBoughtKey[] = "OpenStartPackBuyAbled";
constexpr char kOfferKey[] = "OfferData";

constexpr int kNever = -1;
constexpr int kBought = 1;
constexpr double kSecondsPerMinute = 60;

double WindowSeconds() { return ServerDataTable::Instance()->StarterPackDurationTime * kSecondsPerMinute; }

bool HasComeRoundAgain(double secondsSinceOpening) {
  const int nextTime = ServerDataTable::Instance()->StarterPackNextTime;
  // With a duration of 60 minutes and a next time of 1440, the pack returns once more than (60 +
  // 1440) * 60 = 90000 seconds have passed since it opened. A next time of -1 means it does not
  // return.
  return nextTime != kNever && secondsSinceOpening > WindowSeconds() + nextTime * kSecondsPerMinute;
}

}  // namespace

void StartPackData::LoadOpenStartTime() {
  OpenTime = Prefs().GetString(kOpenTimeKey);
  // Text that does not parse is dropped, so the pack counts as never opened.
  if (!ParseDateTime(OpenTime)) OpenTime.clear();
  IsBuy = Prefs().GetInt(kBoughtKey) != 0;
  Tick();
}

std::optional<double> StartPackData::SecondsSinceOpening() const {
  const auto opened = ParseDateTime(OpenTime);
  return opened ? std::optional(TotalSeconds(Clock::UtcNow() - *opened)) : std::nullopt;
}

void StartPackData::ChangeRemainTime() {
  const auto elapsed = SecondsSinceOpening();
  RemainTime = elapsed ? WindowSeconds() - *elapsed : 0;
}

void StartPackData::Tick() {
  RemainTime = 0;
  if (IsOpenStartPackTime()) ChangeRemainTime();
}

bool StartPackData::IsOpenStartPackTime() const {
  const auto elapsed = SecondsSinceOpening();
  // A pack that was never opened counts as open, so it can be shown for the first time.
  return !elapsed || *elapsed < WindowSeconds() || HasComeRoundAgain(*elapsed);
}

// True when showing the pack should start a new window, either the first or one after the pause;
// false while a window is running.
bool StartPackData::IsFirstOpen() const {
  const auto elapsed = SecondsSinceOpening();
  return !elapsed || (*elapsed >= WindowSeconds() && HasComeRoundAgain(*elapsed));
}

void StartPackData::FirstOpen() {
  OpenTime = FormatDateTime(Clock::UtcNow());
  Prefs().SetString(kOpenTimeKey, OpenTime);
  Prefs().Save();
  ChangeRemainTime();
}

void StartPackData::Clear() {
  IsBuy = true;
  Prefs().SetBool(kBoughtKey, true);
  Prefs().Save();
}

void OfferData::Init() {
  *this = {};
  LoadOfferData();
}

void OfferData::LoadOfferData() {
  const std::string stored = Prefs().GetString(kOfferKey);
  const auto parts = Split(stored, '_');
  // Save ends the text with a separator, as in "2_15_1_", so there may be an empty fourth part;
  // only the first three are read.
  if (parts.size() < 3) return;
  const auto rung = ParseInt(parts[0]);
  const auto level = ParseInt(parts[1]);
  const auto bought = ParseInt(parts[2]);
  // All three numbers must parse before one is stored, so damaged text leaves the defaults whole.
  if (!rung || !level || !bought) return;
  PurchaseOfferId = *rung;
  LevelOfferAppear = *level;
  IsPurchase = *bought;
}

void OfferData::Save() const {
  Prefs().SetString(kOfferKey, fmt::format("{}_{}_{}_", PurchaseOfferId, LevelOfferAppear, IsPurchase));
}

bool OfferData::IsActiveOffer(int lv) const {
  if (!ServerDataTable::Instance()->SpecialOfferView) return false;
  if (LevelOfferAppear == kNever) return true;
  // The wait is counted in levels since the last showing, and its length depends on whether that
  // offer was bought.
  return lv - LevelOfferAppear >= (IsPurchase == kBought ? SUCCESS_LEVEL_TERM : FAIL_LEVEL_TERM);
}

// A purchase moves up a rung, a first showing picks rung 1 or 2 by level, and an offer shown but
// not bought keeps its rung.
void OfferData::SetOffer(int lv) {
  if (IsPurchase == kBought) {
    PurchaseOfferId = NextId();
  } else if (LevelOfferAppear == kNever) {
    PurchaseOfferId = lv < CONDITION_OFFER_1_MINLEVEL ? 2 : 1;
  }
  LevelOfferAppear = lv;
  Save();
}

// Stops at the top rung: if MAXOFFERINDEX were 5, rung 3 would give 4, and both 4 and 5 would give
// 5.
int OfferData::NextId() const { return std::min(MAXOFFERINDEX - 1, PurchaseOfferId) + 1; }

void OfferData::CheatOffer(int value) {
  PurchaseOfferId = value;
  Save();
}

}  // namespace trellway
