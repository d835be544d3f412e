/*
 * Runs the registration of each area, at most once for the whole game.
 */
#include "templates/templates.h"

#include "engine/scene/template.h"

namespace trellway {

void RegisterAllTemplates() {
  // Registered names serve as the "done" mark, so a template registered earlier would keep the
  // areas out.
  if (!TemplateNames().empty()) return;
  RegisterChipTemplates();
  RegisterBoardTemplates();
  RegisterObstacleTemplates();
  RegisterShellTemplates();
  RegisterDataTemplates();
  RegisterShopTemplates();
  RegisterEventTemplates();
  RegisterSessionTemplates();
  RegisterLobbyTemplates();
  RegisterStandinTemplates();
  RegisterEditorTemplates();
}

}  // namespace trellway
