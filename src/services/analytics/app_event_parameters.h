// The parameter map of one analytics event, filled by chained calls. A later value replaces an earlier one.
#pragma once

#include <concepts>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/social.h"
#include "services/analytics/app_event_common_param.h"

namespace trellway {

class AppEventParameters {
 public:
  // Each argument is one shared parameter or an array of them.
  template <class... Keys>
  AppEventParameters& Shared(const Keys&... keys) {
    (AddShared(keys), ...);
    return *this;
  }

  // The same for the parameters that describe level `gid`.
  template <class... Keys>
  AppEventParameters& OfLevel(int gid, const Keys&... keys) {
    (AddOfLevel(gid, keys), ...);
    return *this;
  }

  AppEventParameters& Set(std::string_view key, std::string_view text);
  AppEventParameters& Set(std::string_view key, int number);
  AppEventParameters& Set(std::string_view key, float number);
  // "YES" or "NO". A template, so that a text literal is not taken for a flag.
  AppEventParameters& Set(std::string_view key, std::same_as<bool> auto yes) { return Set(key, yes ? "YES" : "NO"); }

  AppEventParameters& CoinsBefore(int coins) { return Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", coins); }
  AppEventParameters& CoinsAfter(int coins) { return Set("PLAYER_COIN_BALANCE_AFTER_EVENT", coins); }

  std::map<std::string, AppEvent::Parameter> values;

 private:
  void AddShared(AppEventCommonParam::ParamType key);
  void AddShared(std::span<const AppEventCommonParam::ParamType> keys);
  void AddOfLevel(int gid, AppEventCommonParam::ParamTypeIncGID key);
  void AddOfLevel(int gid, std::span<const AppEventCommonParam::ParamTypeIncGID> keys);
};

// The double with the same shortest decimal form, so that a price of 0.99 is not sent as 0.9900000095.
double WidenDecimal(float number);

}  // namespace trellway
