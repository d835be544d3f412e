// What a program says of itself when asked for its version.
#pragma once

#include <string>
#include <string_view>

namespace trellway {

// "trellway 1.0.0 (build 412, 1a2b3c4)": the release and the build stamp that the build wrote into the assets.
std::string VersionLine(std::string_view program);

}  // namespace trellway
