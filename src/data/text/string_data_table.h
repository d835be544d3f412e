// Reads a shipped XML string table in one language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace trellway {

// A language's name is also the name of its element in a row.
enum class LanguageCode { EN, FR, GE, IT, JP, KR, PO, SP, CH };

struct StringData {
  std::string m_strIndex;
  std::string m_strData;
};

class StringDataTable {
 public:
  // Adds the rows of the text asset; false when it is missing or not well formed.
  bool Load(std::string_view fileName, LanguageCode lang);
  const StringData* LookupData(const std::string& index) const;

 private:
  std::map<std::string, StringData> rows;
};

}  // namespace trellway
