/*
 * Hands the text widget and its key straight on to the shared ServerDataTable.
 */
#include "shell/widgets/u_gui_extension.h"

#include "data/server_data_table.h"

namespace trellway {

void UGuiExtension::SetLangValue(Text* text, const std::string& key) {
  ServerDataTable::Instance()->SetLangValue(text, key);
}

}  // namespace trellway
