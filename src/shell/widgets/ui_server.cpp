/*
 * Indexes the panels below its object and the configured pages by name, then shows a page by
 * switching each panel according to that page's set. Start has to fill both maps before a page can
 * be shown.
 */
#include "shell/widgets/ui_server.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/object.h"
#include "engine/time.h"
#include "session/hud/c_panel.h"

namespace trellway {

void UIServer::Start() {
  for (CPanel* panel : Owner()->GetAllInChildren<CPanel>(Search::IncludeInactive)) {
    const std::string& name = panel->Owner()->Name();
    if (!dPanels.emplace(name, panel).second) throw std::logic_error("Two panels are named " + name);
  }
  for (const Page& page : pages) {
    if (!dPages.try_emplace(page.name, page.panels.begin(), page.panels.end()).second) {
      throw std::logic_error("Two pages are named " + page.name);
    }
  }
  if (!defaultPage.empty()) ShowPage(defaultPage);
}

void UIServer::ShowPage(const std::string& p) {
  if (CPanel::uiAnimation > 0 || p == currentPage) return;
  const auto page = dPages.find(p);
  if (page == dPages.end()) throw std::logic_error("There is no page named " + p);

  // Called from ShowPreviousPage, `p` refers to previousPage itself and changes here, so the code
  // below works from `page`.
  previousPage = std::exchange(currentPage, page->first);
  const std::set<std::string>& listed = page->second;
  for (const auto& [name, panel] : dPanels) {
    // For a panel named Shop, "Shop" in the set shows it, "?Shop" leaves it alone, and neither
    // hides it.
    if (!listed.contains("?" + name)) panel->SetActive(listed.contains(name));
  }
}

void UIServer::HideAll() {
  for (const auto& [name, panel] : dPanels) panel->SetActive(false);
}

void UIServer::SetPause(bool p) { Time::SetScale(p ? 0 : 1); }

}  // namespace trellway
