/*
 * Opens sheets from templates and routes input to the newest open one that has a cancel button.
 * Awake adds such a sheet to a shared list, Waiting drops the closed ones and returns the last,
 * and Update lets that sheet alone take the back key or a tap.
 */
#include "platform/standins/sheet.h"

#include "engine/per_run.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"

namespace trellway {
namespace {

PerRun<std::vector<Ref<Sheet>>> answerable;

}  // namespace

Sheet* Sheet::Open(std::string_view templateName, std::string title, std::string body) {
  Sheet* sheet = Instantiate<Sheet>(templateName);
  if (sheet->title) sheet->title->SetText(std::move(title));
  if (sheet->body) sheet->body->SetText(std::move(body));
  return sheet;
}

Sheet* Sheet::Waiting() {
  std::erase(*answerable, nullptr);
  return answerable->empty() ? nullptr : answerable->back().Get();
}

void Sheet::Awake() {
  // Without cancel a sheet is not listed, so Update may use cancel unchecked.
  if (cancel) answerable->emplace_back(this);
}

void Sheet::Update() {
  if (Waiting() != this) return;
  if (Input::TakeRelease(Key::Escape)) return cancel->onClick.Invoke();

  // A sheet stands for another app, so the game's input lock must not trap the player in it.
  if (EventSystem::Current() || !Input::Released()) return;
  const Object* target = EventSystem::TargetAt(Input::PointerPosition());
  const Button* button = target && target->IsWithin(Owner()) ? target->Get<Button>() : nullptr;
  if (button && button->IsInteractable()) button->onClick.Invoke();
}

}  // namespace trellway
