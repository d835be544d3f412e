// Shows one page at a time, a page being a named set of the panels below this object.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace trellway {

class CPanel;

class UIServer : public Component {
 public:
  struct Page {
    std::string name;
    // By the names of their objects. One written "?Name" is left as it is.
    std::vector<std::string> panels;
  };

  static inline Ref<UIServer> main;

  void Awake() override { main = this; }
  // Throws when two panels or two pages share a name.
  void Start() override;

  // Dropped while a panel is moving. Throws for a page that does not exist.
  void ShowPage(const std::string& p);
  void ShowPreviousPage() { ShowPage(previousPage); }
  void HideAll();
  static void SetPause(bool p);

  std::vector<Page> pages;
  std::string defaultPage;
  std::string currentPage;
  std::string previousPage;

 private:
  std::map<std::string, Ref<CPanel>> dPanels;
  std::map<std::string, std::set<std::string>> dPages;
};

}  // namespace trellway
