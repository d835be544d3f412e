/*
 * Start asks the family-policy service whether to show the age question, and the reply leads
 * either to Ask or straight to OnPressAccept, the one way through the gate. The age lives in a
 * static member, so other code can read it through Age() after this object is gone. Between runs
 * it is kept in the preferences, together with the year in which it was valid.
 */
#include "services/age_gate/popup_lu_google_families_policy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/player_data_manager.h"
#include "data/text/text_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/services/device.h"
#include "platform/settings.h"
#include "services/analytics/app_event_manager.h"
#include "shell/util/json_fields.h"
#include "shell/util/text.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr char kAge[] = "HGFP_Ages";
constexpr char kYearOfAge[] = "HGFP_InputtedYear";

// The lobby loads meanwhile, so a later answer would break into a level.
constexpr double kServiceSeconds = 10;

// The service's "popup_on_android".
enum class POPUP_SHOWN_STATUS { Off, Ask, ShutDown, AskFromSecondRun };

int ThisYear() { return PartsOf(Clock::Now()).year; }

// Moves the stored age on by the calendar years since it was saved: 12 saved in 2023 reads 14 in
// 2025. A clock set back adds nothing, and the sum is made in 64 bits and capped so that a huge
// typed age cannot overflow.
int StoredAgeToday() {
  const std::int64_t stored = Prefs().GetInt(kAge);
  if (stored == 0) return 0;
  const std::int64_t yearsPassed = std::int64_t{ThisYear()} - Prefs().GetInt(kYearOfAge, ThisYear());
  return static_cast<int>(
      std::min<std::int64_t>(stored + std::max<std::int64_t>(0, yearsPassed), std::numeric_limits<int>::max()));
}

POPUP_SHOWN_STATUS StatusOf(const HttpReply& reply) {
  // Zero is Off, so the question is not asked unless the reply supplies another value.
  int status = 0;
  ReadField(Utils::JsonToDict(reply.body), "popup_on_android", status);
  return static_cast<POPUP_SHOWN_STATUS>(status);
}

}  // namespace

void PopupLuGoogleFamiliesPolicy::Awake() { ObjView->SetActive(false); }

void PopupLuGoogleFamiliesPolicy::Start() {
  age = StoredAgeToday();
  HttpRequest request = HttpRequest::PostForm(ServiceUrl(GetSettings().familyPolicyHost, "/common/gg_family"),
                                              {{"studio_id", StudioID}, {"app_id", ProjectID}});
  request.timeoutSeconds = kServiceSeconds;
  Http().Send(std::move(request), {this, [this](const HttpReply& reply) { OnStatusReceived(reply); }});
}

void PopupLuGoogleFamiliesPolicy::OnStatusReceived(const HttpReply& reply) {
  const POPUP_SHOWN_STATUS status = StatusOf(reply);
  const bool isLaterRun = !PlayerDataManager::Instance()->IsFirstAppInstall;
  ShowPopup = status == POPUP_SHOWN_STATUS::Ask || (status == POPUP_SHOWN_STATUS::AskFromSecondRun && isLaterRun);
  ShutDown = status == POPUP_SHOWN_STATUS::ShutDown;
  // An age known from an earlier run is not asked for again.
  if (ShowPopup && Age() == 0) {
    Ask();
  } else {
    OnPressAccept();
  }
}

void PopupLuGoogleFamiliesPolicy::Ask() {
  asking = this;
  ObjView->SetActive(true);
  AppEventManager::Instance()->SendAppEventAgeGateStart();
  for (const TextSheet::Row& row : TextSheet::Load(TextSheet::AgeGate)) {
    if (row.key == "TITLE") TextInputAge->SetText(row.text);
    if (row.key == "DESC") TextDesc->SetText(row.text);
    if (row.key == "PP_BUTTON_NAME") TextButtonAccept->SetText(row.text);
  }
  // Stays disabled until OnInputAgeChanged has read an age above zero.
  ButtonAccept->SetInteractable(false);
}

void PopupLuGoogleFamiliesPolicy::OnInputAgeChanged(const std::string& text) {
  // Each edit overwrites the shared age, so Age() already follows the typing before the player
  // accepts.
  age = ParseIntOrZero(text);
  ButtonAccept->SetInteractable(Age() > 0);
}

void PopupLuGoogleFamiliesPolicy::OnPressAccept() {
  if (ShowPopup) {
    // Age and year must be written together. This also runs for an age already known: 12 from 2023
    // is saved again as 14 with 2025, so the years passed are not counted twice.
    Prefs().SetInt(kAge, Age());
    Prefs().SetInt(kYearOfAge, ThisYear());
    AppEventManager::Instance()->SendAppEventAgeGateResponse(Age());
  }
  acceptEvent.Invoke();
  Destroy(Owner());
}

void PopupLuGoogleFamiliesPolicy::OnPressOutLinkPP() const { Device().OpenUrl(URLOutLinkForPP); }

void PopupLuGoogleFamiliesPolicy::OnPressOutLinkTS() const { Device().OpenUrl(URLOutLinkForTS); }

}  // namespace trellway
