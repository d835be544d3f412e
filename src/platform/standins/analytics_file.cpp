#include "platform/standins/analytics_file.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace trellway {
namespace {

constexpr size_t kMaxUntaken = 1000;

}  // namespace

std::string AppEvent::ToJson() const {
  nlohmann::ordered_json json = {{"name", name}, {"value", nullptr}, {"params", nlohmann::ordered_json::object()}};
  if (value) json["value"] = *value;
  for (const auto& entry : params) {
    std::visit([&](const auto& parameter) { json["params"][entry.first] = parameter; }, entry.second);
  }
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsFile::Append(AppEvent event) {
  const std::string line = event.ToJson();
  std::error_code error;
  if (const auto size = std::filesystem::file_size(file, error); !error && size + line.size() + 1 > kMaxBytes) {
    std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".old.jsonl"), error);
  }
  // No event is kept for later: one that cannot be written is lost, as it would be on its way to a service.
  AppendLine(file, line);

  if (untaken.size() == kMaxUntaken) untaken.pop_front();
  untaken.push_back(std::move(event));
}

std::vector<AppEvent> AnalyticsFile::Take() {
  std::vector<AppEvent> events(std::move_iterator(untaken.begin()), std::move_iterator(untaken.end()));
  untaken.clear();
  return events;
}

}  // namespace trellway
