/*
 * Stores parameters by key as text, 64-bit integers or doubles, and passes requests for shared
 * ones to AppEventCommonParameters, which writes back into the same map.
 */
#include "services/analytics/app_event_parameters.h"

#include <charconv>

#include <fmt/core.h>

#include "services/analytics/app_event_common_parameters.h"

namespace trellway {

using AppEventCommonParam::ParamType;
using AppEventCommonParam::ParamTypeIncGID;

AppEventParameters& AppEventParameters::Set(std::string_view key, std::string_view text) {
  values[std::string(key)] = std::string(text);
  return *this;
}

AppEventParameters& AppEventParameters::Set(std::string_view key, int number) {
  // Widened explicitly, so that the stored alternative is the 64-bit integer.
  values[std::string(key)] = std::int64_t{number};
  return *this;
}

AppEventParameters& AppEventParameters::Set(std::string_view key, float number) {
  values[std::string(key)] = WidenDecimal(number);
  return *this;
}

void AppEventParameters::AddShared(ParamType key) { AppEventCommonParameters::SetParam(*this, key); }

void AppEventParameters::AddShared(std::span<const ParamType> keys) {
  AppEventCommonParameters::SetCommonParamList(*this, keys);
}

void AppEventParameters::AddOfLevel(int gid, ParamTypeIncGID key) {
  AppEventCommonParameters::SetParamIncGID(*this, key, gid);
}

void AppEventParameters::AddOfLevel(int gid, std::span<const ParamTypeIncGID> keys) {
  // The empty first list means that only the parameters of the level are added.
  AppEventCommonParameters::SetCommonParamList(*this, {}, keys, gid);
}

double WidenDecimal(float number) {
  const std::string text = fmt::format("{}", number);
  // Starts from the plain widening, which from_chars leaves in place if it cannot parse the text.
  // For 0.99f the text is "0.99", and parsing it gives the double nearest to 0.99.
  double wide = number;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

}  // namespace trellway
