#include "shell/widgets/u_gui_extension.h"

namespace trellway {

void UGuiExtension::SetLangValue(Text* /*text*/, const std::string& /*key*/) {
  // WIRE(data): ServerDataTable's SetLangValue(text, key).
}

}  // namespace trellway
