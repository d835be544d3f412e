// Reads the fields of a query or of a form body, "a=1&b=%41".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace trellway {

// Undoes escapes: "%41" is "A", and in a form "+" is a space; a "%" that starts no escape stands for itself.
std::string Unescaped(std::string_view text, bool plusIsSpace);

// Adds the fields of an "a=1&b=2" form; the first of two fields of one name is kept.
void ReadForm(std::string_view form, std::map<std::string, std::string>& fields);

}  // namespace trellway
