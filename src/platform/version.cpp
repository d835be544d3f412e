#include "platform/version.h"

#include <fmt/format.h>

#include "platform/files.h"

namespace trellway {
namespace {

// The first line of a stamp of the build, or "unknown" without one.
std::string Stamp(std::string_view name) {
  const std::string text = ReadFile(DefaultAssetDir() / name).value_or("");
  const std::string line = text.substr(0, text.find_first_of("\r\n"));
  return line.empty() ? "unknown" : line;
}

}  // namespace

std::string VersionLine(std::string_view program) {
  return fmt::format("{} {} (build {}, {})", program, TRELLWAY_VERSION, Stamp(kBuildStampFile),
                     Stamp("gitlasthash.txt"));
}

}  // namespace trellway
