// The HTTP statuses that the local server answers with, each with its reason phrase.
#pragma once

#include <string_view>

namespace trellway::http_status {

constexpr int kContinue = 100;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kContentTooLarge = 413;
constexpr int kExpectationFailed = 417;
constexpr int kHeadTooLarge = 431;
constexpr int kServerFault = 500;
constexpr int kNotImplemented = 501;

std::string_view Reason(int status);

}  // namespace trellway::http_status
