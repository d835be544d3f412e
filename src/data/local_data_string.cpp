#include "data/local_data_string.h"

#include <stdexcept>

#include "shell/util/enum_name.h"

namespace trellway {

// A key is its index's name, with an underscore after the "OCC" of the one-coin challenge.
std::string LocalDataString::GetString(StringIndex index) {
  if (index < StringIndex::OCCTokenCount || index > StringIndex::LastResetQuestCountTime) {
    throw std::out_of_range("no such StringIndex");
  }
  constexpr std::string_view kChallenge = "OCC";
  std::string key = EnumName(index);
  if (key.starts_with(kChallenge)) key.insert(kChallenge.size(), "_");
  return key;
}

}  // namespace trellway
