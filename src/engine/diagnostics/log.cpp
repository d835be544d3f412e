/*
 * Passes each line to the installed sink or, while there is none, prints warnings and errors to
 * standard error and drops the lower levels.
 */
#include "engine/diagnostics/log.h"

#include <cstdio>

#include "engine/immortal.h"

namespace trellway {
namespace {

LogSink& Sink() {
  static Immortal<LogSink> sink;
  return sink.value;
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void WriteLog(LogLevel level, std::string_view line) {
  if (Sink()) {
    Sink()(level, line);
  } else if (level >= LogLevel::Warning) {
    fmt::print(stderr, "{}\n", line);
  }
}

}  // namespace trellway
