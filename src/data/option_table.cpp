/*
 * Applies named options to typed fields; the field's type picks the overload, and a field is
 * written only when its key is found, so its earlier value serves as the default.
 */
#include "data/option_table.h"

#include "shell/util/text.h"

namespace trellway {

void SetOptionValue(const OptionTable& options, std::string_view key, int& field) {
  if (const auto option = options.find(key); option != options.end()) field = ParseIntOrZero(option->second);
}

void SetOptionValue(const OptionTable& options, std::string_view key, bool& field) {
  // Values such as "true" or "01" give false.
  if (const auto option = options.find(key); option != options.end()) field = option->second == "1";
}

void SetOptionValue(const OptionTable& options, std::string_view key, std::string& field) {
  if (const auto option = options.find(key); option != options.end()) field = option->second;
}

}  // namespace trellway
