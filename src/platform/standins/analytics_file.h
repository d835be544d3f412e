// Where app events end up: a JSON-lines file of bounded size, and a short list for whoever watches the run.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <vector>

#include "platform/services/social.h"

namespace trellway {

class AnalyticsFile {
 public:
  // A full file replaces the one older file that is kept beside it.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  explicit AnalyticsFile(const std::filesystem::path& folder) : file(folder / "analytics.jsonl") {}

  void Append(AppEvent event);

  // The events since the last call, oldest first.
  std::vector<AppEvent> Take();

 private:
  std::filesystem::path file;
  std::deque<AppEvent> untaken;
};

}  // namespace trellway
