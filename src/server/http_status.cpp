/*
 * Maps a status code to the phrase beside it in a reply's status line, falling back on the code's
 * range when it has no case of its own.
 */
#include "server/http_status.h"

namespace trellway::http_status {

std::string_view Reason(int status) {
  switch (status) {
    case kContinue:
      return "Continue";
    case kOk:
      return "OK";
    case kBadRequest:
      return "Bad Request";
    case kForbidden:
      return "Forbidden";
    case kNotFound:
      return "Not Found";
    case kContentTooLarge:
      return "Payload Too Large";
    case kExpectationFailed:
      return "Expectation Failed";
    case kHeadTooLarge:
      return "Request Header Fields Too Large";
    case kServerFault:
      return "Internal Server Error";
    case kNotImplemented:
      return "Not Implemented";
    default:
      // So 204 reads "OK", 422 "Bad Request" and 503 "Internal Server Error".
      return status < kBadRequest ? "OK" : status < kServerFault ? "Bad Request" : "Internal Server Error";
  }
}

}  // namespace trellway::http_status
