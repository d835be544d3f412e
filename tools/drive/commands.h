// The driver's text protocol: one command in, one JSON object out.
#pragma once

#include <string>
#include <string_view>

namespace trellway {

class Driver;

// Gives {"ok":true,...} or {"ok":false,"error":"..."} on one line, and never throws.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace trellway
