// The net under the game: a bug is logged and counted, and play goes on. A test that ends with a count fails.
#pragma once

#include <string_view>
#include <utility>

namespace trellway {

void ReportFailure(std::string_view what);

// Reports the exception being handled; only for use inside a catch block.
void ReportCaughtException(std::string_view where);

// Failures since the present world was made.
int FailureCount();
void ResetFailureCount();

// Runs `action`; an exception ends it and nothing else.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    ReportCaughtException(where);
  }
}

}  // namespace trellway
