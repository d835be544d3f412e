/*
 * Fills widgets without waking their listeners, adds and clears canvas pictures, and opens the
 * editor's dialogs and search page. ShowChoice and ShowText share Quietly, which takes a widget's
 * listeners off for the length of one change; the other helpers stand alone, and none keeps state
 * here.
 */
#include "editor/map_tool_support.h"

#include <fmt/format.h>

#include "platform/services/device.h"
#include "platform/settings.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

template <class Widget, class Change>
void Quietly(Widget* widget, Change change) {
  // The event is empty while the change runs. The change must not add listeners itself, since the
  // old set replaces whatever is there afterwards.
  auto listeners = std::exchange(widget->onValueChanged, {});
  change();
  widget->onValueChanged = std::move(listeners);
}

}  // namespace

void ShowChoice(Dropdown* list, int index) {
  Quietly(list, [&] { list->SetValue(index); });
}

void ShowText(InputField* field, std::string text) {
  if (field != InputField::Focused()) Quietly(field, [&] { field->SetText(std::move(text)); });
}

Image* AddDecal(Object* parent, const Sprite& sprite, const Vec2& position, const Vec2& size, Color tint) {
  auto* image = parent->AddChild(std::string(sprite.Name()), position, size)->Add<Image>(sprite, tint);
  image->takesPointer = false;
  return image;
}

void DestroyChildren(const Object* parent) {
  for (Object* child : parent->Children()) Destroy(child);
}

void ShowEditorError(const std::string& message) {
  UIManager::Instance()->HideLoading();
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", message);
}

Popup* AskEditor(const std::string& title, const std::string& question, Owned<> onYes) {
  return PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonYesNo, title, question,
                                                   {.actionEvent = std::move(onYes)});
}

void OpenSearchPage(std::string_view searchType, std::string_view itemName) {
  // Only the part before the first dot is searched for: "KNOT.3" becomes "KNOT". Without a dot,
  // find gives npos and substr keeps the whole name.
  const std::string path =
      fmt::format("/Publish/Trellway/MapToolSearcher/blockTypeSearch.php?searchType={}&blockType={}&isMobile=1",
                  searchType, itemName.substr(0, itemName.find('.')));
  Device().OpenUrl(ServiceUrl(GetSettings().editorSupportHost, path));
}

}  // namespace trellway
