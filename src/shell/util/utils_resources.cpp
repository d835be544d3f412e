// The helpers that read shipped files and JSON.
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/settings.h"
#include "shell/util/utils.h"

namespace trellway {

std::string Utils::GetResourcesStringFile(std::string_view path) {
  return ReadFile(GetSettings().assetDir / std::string(path).append(".txt")).value_or("");
}

nlohmann::json Utils::JsonToDict(std::string_view text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) parsed = nlohmann::json::object();
  return parsed;
}

}  // namespace trellway
