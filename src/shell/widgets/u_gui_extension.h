// Fills a text widget from the server's language table.
#pragma once

#include <string>

namespace trellway {

class Text;

struct UGuiExtension {
  static void SetLangValue(Text* text, const std::string& key);
};

}  // namespace trellway
