// The server's tunables by name, and the rules by which one is applied to a field.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace trellway {

using OptionTable = std::map<std::string, std::string, std::less<>>;

// An absent key leaves the field alone. A number that does not parse gives 0, and only "1" is true.
void SetOptionValue(const OptionTable& options, std::string_view key, int& field);
void SetOptionValue(const OptionTable& options, std::string_view key, bool& field);
void SetOptionValue(const OptionTable& options, std::string_view key, std::string& field);

}  // namespace trellway
