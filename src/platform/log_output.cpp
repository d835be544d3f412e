/*
 * Passes the engine's log lines to one spdlog logger with two sinks: standard error, which drops
 * lines below the chosen level, and a ring that holds the latest ones for RecentLines. The
 * constructor installs the logger and the destructor takes it out again.
 */
#include "platform/log_output.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/diagnostics/log.h"

namespace trellway {
namespace {

constexpr size_t kLinesKept = 200;
// Indexed by the number of a LogLevel, so the order here must follow that enum.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err};

}  // namespace

// Locked sinks, because the local server logs from its own threads.
struct LogOutput::Sinks {
  std::shared_ptr<spdlog::sinks::stderr_sink_mt> terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> recent =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLinesKept);
};

LogOutput::LogOutput(const std::string& level) : sinks(std::make_unique<Sinks>()) {
  sinks->terminal->set_level(spdlog::level::from_str(level));
  const auto logger = std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{sinks->terminal, sinks->recent});
  // A new spdlog logger starts at info, which would keep debug lines from both sinks.
  logger->set_level(spdlog::level::debug);
  logger->set_pattern("%l: %v");
  SetLogSink([logger](LogLevel severity, std::string_view line) {
    logger->log(kLevels[static_cast<int>(severity)], spdlog::string_view_t(line.data(), line.size()));
  });
}

LogOutput::~LogOutput() { SetLogSink({}); }

std::vector<std::string> LogOutput::RecentLines(size_t count) const { return sinks->recent->last_formatted(count); }

}  // namespace trellway
