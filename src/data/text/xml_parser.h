// A small reader for the XML of string tables: elements, attributes, text and character data, with no entities.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trellway {

// A path joins names and list positions with ">", as in "table>0>StrIndex". One that leads nowhere gives nothing.
struct XMLNode {
  const std::vector<XMLNode>& GetNodeList(std::string_view path) const;
  std::string GetValue(std::string_view path) const;

  std::map<std::string, std::string, std::less<>> values;  // "_name", "_text", and "@" with an attribute's name.
  std::map<std::string, std::vector<XMLNode>, std::less<>> children;
};

struct XMLParser {
  // The document, whose children are its outermost elements; nothing when it is not well formed.
  static std::optional<XMLNode> Parse(std::string_view text);
};

}  // namespace trellway
