/*
 * Counts and logs failures, and tells listeners of those that were exceptions.
 * ReportCaughtException finds the message, and ReportException records the failure before it
 * invokes the event, so the record stands whatever a listener does.
 */
#include "engine/diagnostics/failure.h"

#include <exception>

#include "engine/diagnostics/exception_watch.h"
#include "engine/diagnostics/log.h"
#include "engine/immortal.h"

namespace trellway {
namespace {

int failureCount = 0;

void ReportException(std::string_view message, std::string_view where) {
  ReportFailure(fmt::format("{}: {}", where, message));
  static bool isTelling = false;
  // An exception reported while listeners are being told is still logged and counted, but telling
  // them again could recurse without end.
  if (std::exchange(isTelling, true)) return;
  OnExceptionCaught().Invoke(message, where);
  isTelling = false;
}

}  // namespace

void ReportFailure(std::string_view what) {
  ++failureCount;
  LogError("Failure: {}", what);
}

void ReportCaughtException(std::string_view where) {
  try {
    // Rethrowing recovers the exception's type; with none being handled, this would terminate the
    // program.
    throw;
  } catch (const std::exception& error) {
    ReportException(error.what(), where);
  } catch (...) {
    ReportException("unknown exception", where);
  }
}

Event<std::string_view, std::string_view>& OnExceptionCaught() {
  static Immortal<Event<std::string_view, std::string_view>> event;
  return event.value;
}

int FailureCount() { return failureCount; }

void ResetFailureCount() { failureCount = 0; }

}  // namespace trellway
