/*
 * Counts failures and logs each one, whether reported directly or from a caught exception.
 */
#include "engine/failure.h"

#include <exception>

#include "engine/log.h"

namespace trellway {
namespace {

int failureCount = 0;

}  // namespace

void ReportFailure(std::string_view what) {
  ++failureCount;
  LogError("Failure: {}", what);
}

void ReportCaughtException(std::string_view where) {
  try {
    // Rethrows the exception being handled to learn its type, so this must be called from inside a
    // catch block.
    throw;
  } catch (const std::exception& error) {
    ReportFailure(fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    ReportFailure(fmt::format("{}: unknown exception", where));
  }
}

int FailureCount() { return failureCount; }

void ResetFailureCount() { failureCount = 0; }

}  // namespace trellway
