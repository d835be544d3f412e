/*
 * Fills a map from the parsed XML and answers lookups from it.
 */
#include "data/text/string_data_table.h"

#include "data/text/xml_parser.h"
#include "shell/util/enum_name.h"
#include "shell/util/utils.h"

namespace trellway {

bool StringDataTable::Load(std::string_view fileName, LanguageCode lang) {
  const auto document = XMLParser::Parse(Utils::GetResourcesStringFile(fileName));
  if (!document || document->children.empty()) return false;
  for (const XMLNode& row : document->GetNodeList("table>0>StrIndex")) {
    // A row without an element for this language is still stored, with an empty text.
    const StringData data{row.GetValue("Index>0>_text"), row.GetValue(EnumName(lang) + ">0>_text")};
    // Loads add up, and the first row of an index wins, even over one from a later file.
    rows.try_emplace(data.m_strIndex, data);
  }
  return true;
}

const StringData* StringDataTable::LookupData(const std::string& index) const {
  // The pointer stays valid through later loads, since a map does not move its entries.
  return rows.contains(index) ? &rows.at(index) : nullptr;
}

}  // namespace trellway
